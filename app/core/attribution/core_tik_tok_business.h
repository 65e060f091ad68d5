#pragma once

#include "core/recording/recorded_calls.h"

#include <QCoro/QCoroTask>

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
    QCoro::Task<> identifyUser(QString id);

    CoreCrashlytics& crashlytics_;
    TikTokBusinessSdk* sdk_;
    bool initialized_ = false;
    RecordedCalls calls_;
};
