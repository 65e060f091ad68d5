#pragma once

#include "application/shell/startup_adapters.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

class ErrorLogService;

// Starts the outside services in their fixed waves, once per launch.
class CoreStartupService {
public:
    static CoreStartupService& instance();

    // Without an error log, the container's is taken when first needed.
    explicit CoreStartupService(StartupAdapters adapters, std::shared_ptr<ErrorLogService> errorLog = nullptr)
        : adapters_(adapters), errorLog_(std::move(errorLog)) {}

    // Never fails: the first failure goes to the error log and the services after it are not
    // started.
    QCoro::Task<> execute();
    QCoro::Task<> startAttribution();

private:
    QCoro::Task<> startServices();
    // One anonymous id per installation, kept in the preference store.
    QString anonymousInstallationId();

    StartupAdapters adapters_;
    std::shared_ptr<ErrorLogService> errorLog_;
};
