#pragma once

#include "core/recording/recorded_calls.h"

#include <QCoro/QCoroTask>

#include <memory>

class CoreCrashlytics;
class TikTokBusinessSdk;

// TikTok business events over the app's TikTok bridge: init starts the SDK and identifies the
// installation. Errors are logged and never reach the caller.
class CoreTikTokBusiness {
public:
    static CoreTikTokBusiness& instance();

    CoreTikTokBusiness(CoreCrashlytics& crashlytics, TikTokBusinessSdk* sdk = nullptr);

    QCoro::Task<> init(QString installationId);
    bool isInitialized() const { return initialized_; }

    RecordedCalls& calls() { return calls_; }

private:
    // Runs detached: it does nothing once the adapter is gone.
    static QCoro::Task<> identifyUser(CoreTikTokBusiness* self, std::weak_ptr<int> alive, QString id);

    CoreCrashlytics& crashlytics_;
    TikTokBusinessSdk* sdk_;
    bool initialized_ = false;
    RecordedCalls calls_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
