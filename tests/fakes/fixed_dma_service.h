#pragma once

#include "domain/consent/dma_service.h"

#include <QList>

#include <stdexcept>
#include <utility>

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
    void sendDmaAcceptance(bool accepted, bool subjectToGdpr) override { acceptances.append({accepted, subjectToGdpr}); }

    bool due = false;
    bool fails = false;
    int asked = 0;
    QList<std::pair<bool, bool>> acceptances;
};

}  // namespace test
