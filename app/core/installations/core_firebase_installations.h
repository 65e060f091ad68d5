#pragma once

#include "core/recording/recorded_calls.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The installation service. A local stand-in: there is no installation token on this machine
// unless one is given.
class CoreFirebaseInstallations {
public:
    static CoreFirebaseInstallations& instance();

    QCoro::Task<std::optional<QString>> getInstallationToken();
    void setInstallationToken(std::optional<QString> token) { token_ = std::move(token); }

    RecordedCalls& calls() { return calls_; }

private:
    RecordedCalls calls_;
    std::optional<QString> token_;
};
