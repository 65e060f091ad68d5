#pragma once

#include "core/recording/recorded_calls.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class CoreAmplitudeAnalytics;
class MessagingSdk;
class SystemPermissions;

// The customer-messaging adapter. It starts the messaging SDK only with an API key
// ("braze_api_key", with the account's "braze_endpoint"); unstarted, identify, the permission flow
// and push redirection do nothing. Every call is recorded.
class CoreBraze {
public:
    using UriListener = std::function<void(const QUrl& uri)>;

    static CoreBraze& instance();

    CoreBraze(std::shared_ptr<MessagingSdk> sdk, CoreAmplitudeAnalytics& amplitude, SystemPermissions& permissions);
    ~CoreBraze();

    QCoro::Task<> init();
    bool isStarted() const { return started_; }
    void identifyUser(const QString& id);
    // Asks for the notification permission when the user has not granted it, and tells
    // Amplitude and the SDK the answer.
    QCoro::Task<> requestPushPermissions();
    // Replaces an earlier listener; opened pushes with a URL that parses reach it.
    void registerPushRedirectionUriListener(UriListener listener);

    RecordedCalls& calls() { return calls_; }

private:
    std::shared_ptr<MessagingSdk> sdk_;
    CoreAmplitudeAnalytics& amplitude_;
    SystemPermissions& permissions_;
    bool started_ = false;
    std::optional<int> subscription_;
    RecordedCalls calls_;
};
