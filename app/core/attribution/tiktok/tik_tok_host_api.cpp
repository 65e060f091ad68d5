/*
 * Sends each bridge method over its own channel. The argument is wrapped in a one-element list,
 * encoded and sent through the messenger, and the reply is decoded; error replies and a missing
 * reply become PlatformException.
 */
#include "core/attribution/tiktok/tik_tok_host_api.h"

#include "core/attribution/tiktok/binary_messenger.h"
#include "core/attribution/tiktok/platform_exception.h"
#include "core/attribution/tiktok/standard_message_codec.h"

TikTokHostApi::TikTokHostApi(std::shared_ptr<BinaryMessenger> messenger, QString channelSuffix)
    : messenger_(std::move(messenger)), suffix_(std::move(channelSuffix)) {}

QString TikTokHostApi::channelName(const QString& method, const QString& suffix) {
    return channelPrefix + QStringLiteral(".tiktok_sdk_bridge.TikTokHostApi.") + method + suffix;
}

QCoro::Task<> TikTokHostApi::initialize(InitRequest request) {
    QString method = QStringLiteral("initialize");
    QVariant argument = QVariant::fromValue(request);
    co_await call(std::move(method), std::move(argument));
}

QCoro::Task<> TikTokHostApi::identifyUser(QString userId) {
    QString method = QStringLiteral("identifyUser");
    QVariant argument(userId);
    co_await call(std::move(method), std::move(argument));
}

QCoro::Task<> TikTokHostApi::call(QString method, QVariant argument) {
    const QString channel = channelName(method, suffix_);
    // The native side always receives a list, even for a single argument; DesktopTikTokNativeSide
    // reads element 0 of it.
    const QByteArray message = StandardMessageCodec::encode(QVariantList{argument});
    const std::optional<QByteArray> reply = co_await messenger_->send(channel, message);
    if (!reply) {
        throw PlatformException(QStringLiteral("channel-error"),
                                QStringLiteral("Unable to establish connection on channel: \"%1\".").arg(channel));
    }
    // A malformed reply throws std::invalid_argument from decode, not PlatformException.
    const QVariant decoded = StandardMessageCodec::decode(*reply);
    const QVariantList list = decoded.toList();
    // A list of two or more elements holds a code, a message and optional details. A one-element
    // list, such as the null the desktop native side returns, or any value that is not a list,
    // counts as success.
    if (decoded.typeId() == QMetaType::QVariantList && list.size() >= 2)
        throw PlatformException(list[0].toString(), list[1].toString(), list.value(2));
}
