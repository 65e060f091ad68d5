#pragma once

#include <QCoro/QCoroTask>

// Whether the European consent screen is due, and where its answer goes.
class DmaService {
public:
    virtual ~DmaService() = default;
    virtual QCoro::Task<bool> shouldShowDmaScreen() = 0;
    virtual void sendDmaAcceptance(bool accepted, bool subjectToGdpr) = 0;
};
