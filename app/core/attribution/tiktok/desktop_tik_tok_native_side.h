#pragma once

#include "core/attribution/tiktok/binary_messenger.h"

#include <QList>
#include <QPair>
#include <QVariant>

// The native side of the TikTok bridge on this machine: it records each call with its decoded
// argument and answers success; nothing is sent anywhere.
class DesktopTikTokNativeSide : public BinaryMessenger {
public:
    QCoro::Task<std::optional<QByteArray>> send(QString channel, QByteArray message) override;

    const QList<QPair<QString, QVariant>>& received() const { return received_; }

private:
    QList<QPair<QString, QVariant>> received_;
};
