#pragma once

#include "core/attribution/tiktok/init_request.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

class BinaryMessenger;

// The sending side of the TikTok bridge: one channel per method, named
// "<prefix>.tiktok_sdk_bridge.TikTokHostApi.<method><suffix>".
class TikTokHostApi {
public:
    static inline const QString channelPrefix = QStringLiteral("tivora.bridge");

    TikTokHostApi(std::shared_ptr<BinaryMessenger> messenger, QString channelSuffix = {});

    static QString channelName(const QString& method, const QString& suffix = {});

    QCoro::Task<> initialize(InitRequest request);
    QCoro::Task<> identifyUser(QString userId);

private:
    // A reply of two or more elements is an error; no reply is a channel error.
    QCoro::Task<> call(QString method, QVariant argument);

    std::shared_ptr<BinaryMessenger> messenger_;
    QString suffix_;
};
