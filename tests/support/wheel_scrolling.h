#pragma once

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

#include <algorithm>

namespace test {

// One turn of a mouse's vertical wheel over the middle of the item, as the window gets it: a notch
// is 120, negative towards the user. Each turn is stamped later than the one before, as a hand
// turns it: a list takes no turn stamped no later than the last.
inline void turnWheel(QQuickItem* over, int angle) {
    static QElapsedTimer clock;
    static qint64 lastStamp = 0;
    if (!clock.isValid())
        clock.start();
    lastStamp = std::max(lastStamp + 1, clock.elapsed() + 1);
    QQuickWindow* window = over->window();
    const QPointF at = over->mapToScene(QPointF(over->width() / 2, over->height() / 2));
    QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    wheel.setTimestamp(static_cast<ulong>(lastStamp));
    QGuiApplication::sendEvent(window, &wheel);
}

// The item is shown whole within the box, as a list scrolled to it shows it.
inline bool whollyInside(const QQuickItem* item, const QQuickItem* box) {
    return item && item->isVisible() &&
           box->mapRectToScene(QRectF(0, 0, box->width(), box->height()))
               .contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
}

}  // namespace test
