#pragma once

#include "extension_clock.h"

#include <QPointer>

#include <vector>

// A clock whose delays run out only when the test says so.
class ManualClock final : public ExtensionClock {
public:
    void singleShot(std::chrono::milliseconds delay, QObject* context, std::function<void()> expired) override {
        pending_.push_back({delay, context, std::move(expired)});
    }

    // Lets every delay asked for so far run out.
    void expireAll() {
        const std::vector<Pending> due = std::move(pending_);
        pending_.clear();
        for (const Pending& pending : due) {
            if (pending.context)
                pending.expired();
        }
    }

    std::vector<std::chrono::milliseconds> delays() const {
        std::vector<std::chrono::milliseconds> delays;
        for (const Pending& pending : pending_)
            delays.push_back(pending.delay);
        return delays;
    }

private:
    struct Pending {
        std::chrono::milliseconds delay;
        QPointer<QObject> context;
        std::function<void()> expired;
    };
    std::vector<Pending> pending_;
};
