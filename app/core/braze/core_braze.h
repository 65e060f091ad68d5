#pragma once

#include "core/recording/recorded_calls.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

// The customer-messaging service. A local stand-in: it records what it is asked and sends
// nothing; an opened push notification arrives through openPush.
class CoreBraze {
public:
    using PushOpenedListener = std::function<void(const QString& screen)>;

    static CoreBraze& instance();

    QCoro::Task<> init();
    void identifyUser(const QString& id);
    void setPushOpenedListener(PushOpenedListener listener) { pushOpened_ = std::move(listener); }
    // A push notification naming a screen was opened.
    void openPush(const QString& screen) const;

    RecordedCalls& calls() { return calls_; }

private:
    RecordedCalls calls_;
    PushOpenedListener pushOpened_;
};
