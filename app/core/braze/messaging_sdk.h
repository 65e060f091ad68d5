#pragma once

#include <QString>

#include <functional>
#include <optional>

// The customer-messaging SDK as the messaging adapter drives it.
class MessagingSdk {
public:
    // A push event: its type ("push_opened", ...) and its URL, when it has one.
    using PushListener = std::function<void(const QString& type, const std::optional<QString>& url)>;

    virtual ~MessagingSdk() = default;

    // Starts the SDK with the API key and the account's SDK endpoint. Events that happen before
    // anyone subscribes (such as the push that launched the app) reach the first subscriber.
    virtual void initialise(const QString& apiKey, const QString& endpoint) = 0;
    virtual void changeUser(const QString& id) = 0;
    // Answers the subscription's id.
    virtual int subscribeToPushEvents(PushListener listener) = 0;
    virtual void cancelSubscription(int id) = 0;
    virtual void setPushSubscriptionOptedIn() = 0;
    virtual void requestImmediateDataFlush() = 0;
};
