/*
 * Maps a notification's media type to its kind and size cap, and checks a downloaded file's first
 * bytes against the type's format. mediaKindOf and startsAsType both lower the type, so "JPG" and
 * "jpg" behave alike, and the kind table and the signature checks name the same fourteen types. No
 * check reads past byte 12, within the sixteen bytes the download keeps.
 */
#include "media_type.h"

#include <QHash>

namespace {

const QHash<QString, MediaKind>& kindsByType() {
    static const QHash<QString, MediaKind> kinds{
        {QStringLiteral("jpg"), MediaKind::image},   {QStringLiteral("jpeg"), MediaKind::image},
        {QStringLiteral("png"), MediaKind::image},   {QStringLiteral("gif"), MediaKind::image},
        {QStringLiteral("aif"), MediaKind::audio},   {QStringLiteral("aiff"), MediaKind::audio},
        {QStringLiteral("wav"), MediaKind::audio},   {QStringLiteral("mp3"), MediaKind::audio},
        {QStringLiteral("m4a"), MediaKind::audio},   {QStringLiteral("mpg"), MediaKind::video},
        {QStringLiteral("mpeg"), MediaKind::video},  {QStringLiteral("mpeg2"), MediaKind::video},
        {QStringLiteral("mp4"), MediaKind::video},   {QStringLiteral("avi"), MediaKind::video},
    };
    return kinds;
}

bool hasAt(QByteArrayView head, qsizetype offset, QByteArrayView signature) {
    // A head shorter than offset plus signature fails instead of being read past its end; "ftyp"
    // at offset 4 needs at least 8 bytes.
    return head.size() >= offset + signature.size() && head.sliced(offset, signature.size()) == signature;
}

bool isRiff(QByteArrayView head, QByteArrayView form) {
    // Bytes 4 to 7 lie between the two checks and are not compared.
    return hasAt(head, 0, "RIFF") && hasAt(head, 8, form);
}

bool isMpegStream(QByteArrayView head) {
    // A program stream's pack header or an elementary stream's sequence header.
    return hasAt(head, 0, QByteArrayView("\x00\x00\x01\xBA", 4)) || hasAt(head, 0, QByteArrayView("\x00\x00\x01\xB3", 4));
}

bool isMp3(QByteArrayView head) {
    if (hasAt(head, 0, "ID3"))
        return true;
    // A frame header: eleven set sync bits, then a version and a layer that are not reserved.
    if (head.size() < 2)
        return false;
    const auto first = static_cast<unsigned char>(head[0]);
    const auto second = static_cast<unsigned char>(head[1]);
    // Two bytes are needed; 0xFF 0xFB passes because the top three bits of 0xFB are set, its
    // version bits are 11 and its layer bits are 01.
    return first == 0xFF && (second & 0xE0) == 0xE0 && (second & 0x18) != 0x08 && (second & 0x06) != 0;
}

}  // namespace

std::optional<MediaKind> mediaKindOf(const QString& type) {
    // The type is lowered before lookup, since every key in the table is lowercase.
    const auto found = kindsByType().constFind(type.toLower());
    if (found == kindsByType().cend())
        return std::nullopt;
    return *found;
}

qint64 sizeCapOf(MediaKind kind) {
    constexpr qint64 megabyte = 1024 * 1024;
    switch (kind) {
    case MediaKind::image:
        return 10 * megabyte;
    case MediaKind::audio:
        return 5 * megabyte;
    case MediaKind::video:
        return 50 * megabyte;
    }
    // Reached only for a value outside the enumerators; a cap of 0 then refuses any body with at
    // least one byte.
    return 0;
}

bool startsAsType(const QString& type, QByteArrayView head) {
    const QString lower = type.toLower();
    if (lower == QLatin1String("jpg") || lower == QLatin1String("jpeg"))
        return hasAt(head, 0, "\xFF\xD8\xFF");
    if (lower == QLatin1String("png"))
        return hasAt(head, 0, "\x89PNG\r\n\x1A\n");
    if (lower == QLatin1String("gif"))
        return hasAt(head, 0, "GIF87a") || hasAt(head, 0, "GIF89a");
    if (lower == QLatin1String("aif") || lower == QLatin1String("aiff"))
        return hasAt(head, 0, "FORM") && (hasAt(head, 8, "AIFF") || hasAt(head, 8, "AIFC"));
    if (lower == QLatin1String("wav"))
        return isRiff(head, "WAVE");
    if (lower == QLatin1String("avi"))
        return isRiff(head, "AVI ");
    if (lower == QLatin1String("mp3"))
        return isMp3(head);
    if (lower == QLatin1String("m4a") || lower == QLatin1String("mp4"))
        return hasAt(head, 4, "ftyp");
    if (lower == QLatin1String("mpg") || lower == QLatin1String("mpeg") || lower == QLatin1String("mpeg2"))
        return isMpegStream(head);
    // An unknown type matches no signature, so its file is never committed.
    return false;
}
