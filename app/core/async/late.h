#pragma once

#include "core/async/late_notifier.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

// A value that becomes known later. Its readiness and its value can be listened to through
// notifier(), or awaited. Setting it again replaces the value and notifies again.
template <class T>
class Late {
public:
    bool isInitialized() const { return value_.has_value(); }
    const std::optional<T>& value() const { return value_; }

    void setVal(T value) {
        const bool first = !value_;
        value_ = std::move(value);
        if (first)
            Q_EMIT notifier_->initialized();
        Q_EMIT notifier_->valueChanged();
    }

    const LateNotifier& notifier() const { return *notifier_; }

    // Completes with the value once it is set.
    QCoro::Task<T> whenInitialized() {
        if (!value_)
            co_await qCoro(notifier_.get(), &LateNotifier::initialized);
        co_return *value_;
    }

private:
    std::optional<T> value_;
    std::unique_ptr<LateNotifier> notifier_ = std::make_unique<LateNotifier>();
};
