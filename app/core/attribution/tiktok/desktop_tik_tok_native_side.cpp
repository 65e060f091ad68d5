/*
 * Records each channel with the first element of its decoded argument list. It replies with one
 * null element, which TikTokHostApi reads as success.
 */
#include "core/attribution/tiktok/desktop_tik_tok_native_side.h"

#include "core/attribution/tiktok/standard_message_codec.h"

QCoro::Task<std::optional<QByteArray>> DesktopTikTokNativeSide::send(QString channel, QByteArray message) {
    const QVariantList arguments = StandardMessageCodec::decode(message).toList();
    received_.append({channel, arguments.value(0)});
    co_return StandardMessageCodec::encode(QVariantList{QVariant()});
}
