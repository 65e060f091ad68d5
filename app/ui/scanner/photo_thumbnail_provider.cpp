#include "ui/scanner/photo_thumbnail_provider.h"

#include "core/logging/picture_failures.h"
#include "pictures/picture_response.h"
#include "pictures/shown_picture.h"
#include "platform/files/file_read_exception.h"
#include "platform/files/file_stamp.h"
#include "platform/files/photo_files.h"
#include "ui/shell/svg_icon_provider.h"

#include <QFile>
#include <QLoggingCategory>
#include <QPainter>
#include <QQmlEngine>
#include <QUrl>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcThumbnails, "tivora.scanner.thumbnails")

constexpr QSize defaultSize(96, 96);

// The picture glyph in the middle of a transparent square.
QImage placeholder(const QString& colour, QSize size) {
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    const int side = std::max(1, std::min(size.width(), size.height()) / 2);
    SvgIconProvider icons;
    const QImage glyph = icons.requestImage(QStringLiteral("result/image/") + colour, nullptr, QSize(side, side));
    QPainter painter(&canvas);
    painter.drawImage((size.width() - side) / 2, (size.height() - side) / 2, glyph);
    return canvas;
}

// The file as it is now: the library asks for the same thumbnails each time it opens, and a
// picture refused is decoded, and logged, once for each change of the file.
QString fileStamp(const QUrl& url) {
    return url.toString() + QLatin1Char(' ') + FileStamp::of(url.toLocalFile()).text();
}

}  // namespace

void PhotoThumbnailProvider::install(QQmlEngine& engine) {
    if (!engine.imageProvider(providerName))
        engine.addImageProvider(providerName, new PhotoThumbnailProvider);
}

QQuickImageResponse* PhotoThumbnailProvider::requestImageResponse(const QString& id, const QSize& requestedSize) {
    return PictureResponse::start([id, requestedSize] { return thumbnail(id, requestedSize); });
}

QImage PhotoThumbnailProvider::thumbnail(const QString& id, QSize requestedSize) {
    const qsizetype split = id.indexOf(QLatin1Char('/'));
    const QString colour = id.left(split);
    const QUrl url(QUrl::fromPercentEncoding(id.mid(split + 1).toUtf8()));
    const QSize shown = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : defaultSize;

    // Taken before the read, so that a change during the read is read again.
    const QString source = fileStamp(url);
    if (PictureFailures::failed(source))
        return placeholder(colour, shown);
    QImage image;
    QString error;
    if (split <= 0 || !url.isLocalFile()) {
        error = QStringLiteral("not a file");
    } else {
        try {
            // A name in a folder may lead to a pipe or a device: only a regular file is opened.
            const std::unique_ptr<QFile> file = PhotoFiles::open(url.toLocalFile());
            image = ShownPicture::decodePhoto(*file, shown, ShownPicture::Fit::cover, &error);
        } catch (const FileReadException& refused) {
            error = refused.message();
        }
    }
    if (image.isNull()) {
        if (PictureFailures::first(source))
            qCInfo(lcThumbnails).noquote() << "no thumbnail of" << url.fileName() << "-" << error;
        image = placeholder(colour, shown);
    }
    return image;
}
