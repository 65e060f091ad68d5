#pragma once

#include <QQuickImageProvider>

// Draws the app's SVG icons in any colour: "image://icon/<name>/<rrggbb>", where the icon's own
// black is drawn in the given colour.
class SvgIconProvider : public QQuickImageProvider {
public:
    SvgIconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
