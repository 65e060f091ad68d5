#pragma once

#include <QCoro/QCoroTask>

// Whether the European consent screen is due.
class DmaService {
public:
    virtual ~DmaService() = default;
    virtual QCoro::Task<bool> shouldShowDmaScreen() = 0;
};
