#pragma once

#include "domain/consent/dma_service.h"

#include <stdexcept>

namespace test {

// Says whether the consent screen is due as the test sets it, or fails to find out.
class FixedDmaService : public DmaService {
public:
    QCoro::Task<bool> shouldShowDmaScreen() override {
        ++asked;
        if (fails)
            throw std::runtime_error("consent region unknown");
        co_return due;
    }

    bool due = false;
    bool fails = false;
    int asked = 0;
};

}  // namespace test
