#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImageReader>
#include <QString>

#include <optional>

// The kinds a picture from outside is read as (a product picture, a stored one, a photo the user
// picks, a file of the image-file camera): the raster kinds a phone shows, told by the bytes the
// picture begins with. The reader is then held to that kind: left to guess, Qt hands the bytes to
// whatever reader claims them, and the readers of other kinds act on what a picture says (an SVG
// loads the files it names, and waits for ever on one that is a pipe). Header only, so that the
// feature libraries read pictures by it as well.
struct RasterPictureFormat {
    // The most bytes `of` looks at.
    static constexpr qint64 headBytes = 12;

    // "png", "jpeg", "gif", "bmp" or "webp"; none for any other kind.
    static std::optional<QByteArray> of(const QByteArray& head) {
        if (head.startsWith(QByteArrayLiteral("\x89PNG\r\n\x1a\n")))
            return QByteArrayLiteral("png");
        if (head.startsWith(QByteArrayLiteral("\xFF\xD8\xFF")))
            return QByteArrayLiteral("jpeg");
        if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
            return QByteArrayLiteral("gif");
        if (head.startsWith("BM"))
            return QByteArrayLiteral("bmp");
        if (head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
            return QByteArrayLiteral("webp");
        return std::nullopt;
    }

    // The kind of the picture on a device opened for reading, which is left where it was.
    static std::optional<QByteArray> of(QIODevice& device) { return of(device.peek(headBytes)); }

    // Has the reader read its device as `format` and as no other kind, whatever the bytes are.
    static void holdTo(QImageReader& reader, const QByteArray& format) {
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(false);
    }

    // Why a picture that begins with `head`, of none of these kinds, is refused.
    static QString refusal(const QByteArray& head) {
        return head.isEmpty() ? QStringLiteral("the picture is empty")
                              : QStringLiteral("not a picture: neither PNG, JPEG, GIF, BMP nor WebP");
    }
};
