/*
 * Serves recoloured SVG icons to QML. It reads the icon from resources, swaps its black for the
 * requested colour and renders it at the requested size, falling back to a transparent image of
 * that size.
 */
#include "ui/shell/svg_icon_provider.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

// Drawn through the image reader's SVG plugin, which brings the SVG library only when the first
// icon is drawn.
QImage SvgIconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // The last "/" separates the name from the colour, so "nav/back/ff0000" reads
    // ":/assets/icons/nav/back.svg" in #ff0000. With no "/" (split -1) or an empty name, nothing
    // is opened.
    const qsizetype split = id.lastIndexOf(QLatin1Char('/'));
    QFile file(QStringLiteral(":/assets/icons/%1.svg").arg(id.left(split)));
    const QColor colour(QLatin1Char('#') + id.mid(split + 1));
    const QSize target = requestedSize.isValid() ? requestedSize : QSize(24, 24);
    QImage image;
    if (split > 0 && file.open(QIODevice::ReadOnly)) {
        QByteArray svg = file.readAll();
        // Only the exact text "#000000" in the file is recoloured.
        svg.replace("#000000", colour.name().toLatin1());
        QBuffer buffer(&svg);
        QImageReader reader(&buffer, "svg");
        reader.setScaledSize(target);
        image = reader.read();
    }
    // A missing file or a failed render leaves a null image, so the caller still gets the target
    // size: 24×24 when QML asks for none.
    if (image.size() != target) {
        image = QImage(target, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    if (size)
        *size = target;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
