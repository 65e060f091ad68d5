#pragma once

#include "application/shell/startup_adapters.h"

#include <QCoro/QCoroTask>
#include <QString>

// Starts the outside services in their fixed waves, once per launch.
class CoreStartupService {
public:
    static CoreStartupService& instance();

    explicit CoreStartupService(StartupAdapters adapters) : adapters_(adapters) {}

    // Never fails: the first failure is logged and the services after it are not started.
    QCoro::Task<> execute();
    QCoro::Task<> startAttribution();

private:
    QCoro::Task<> startServices();
    // One anonymous id per installation, kept in the preference store.
    QString anonymousInstallationId();

    StartupAdapters adapters_;
};
