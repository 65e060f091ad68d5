#pragma once

#include <QQuickAsyncImageProvider>
#include <QString>

class QQmlEngine;

// The photo library's thumbnails: "image://photothumbnail/<rrggbb>/<percent-encoded file URL>",
// decoded on the picture threads to the requested size (ShownPicture, covering it for a crop);
// only a regular file is opened. A file that cannot be decoded gives a placeholder glyph in the
// colour, and only a log line: a folder of odd files is no error of the app's. It is tried once for
// each change of it, however often the library opens.
class PhotoThumbnailProvider : public QQuickAsyncImageProvider {
public:
    static inline const QString providerName = QStringLiteral("photothumbnail");

    static void install(QQmlEngine& engine);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

    // The thumbnail of the source's file, or the placeholder; slow for large photos.
    static QImage thumbnail(const QString& id, QSize requestedSize);
};
