#pragma once

#include "domain/consent/dma_service.h"

// A local stand-in: the consent regime that makes the screen due does not reach this machine.
class DmaScreenService : public DmaService {
public:
    QCoro::Task<bool> shouldShowDmaScreen() override { co_return false; }
};
