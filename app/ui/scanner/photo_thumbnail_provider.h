#pragma once

#include <QQuickImageProvider>
#include <QString>

class QQmlEngine;

// The photo library's thumbnails: "image://photothumbnail/<rrggbb>/<percent-encoded file URL>",
// decoded on the image thread to the requested size (ShownPicture, covering it for a crop). A
// file that cannot be decoded gives a placeholder glyph in the colour, and only a log line: a
// folder of odd files is no error of the app's.
class PhotoThumbnailProvider : public QQuickImageProvider {
public:
    static inline const QString providerName = QStringLiteral("photothumbnail");

    PhotoThumbnailProvider();

    static void install(QQmlEngine& engine);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
