#include "ui/shell/svg_icon_provider.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

QImage SvgIconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const qsizetype split = id.lastIndexOf(QLatin1Char('/'));
    QFile file(QStringLiteral(":/assets/icons/%1.svg").arg(id.left(split)));
    const QColor colour(QLatin1Char('#') + id.mid(split + 1));
    const QSize target = requestedSize.isValid() ? requestedSize : QSize(24, 24);
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (split > 0 && file.open(QIODevice::ReadOnly)) {
        QByteArray svg = file.readAll();
        svg.replace("#000000", colour.name().toLatin1());
        QSvgRenderer renderer(svg);
        QPainter painter(&image);
        renderer.render(&painter);
    }
    if (size)
        *size = target;
    return image;
}
