#pragma once

#include <QString>

class QPainter;
class QRectF;

// An ad the network gave: it belongs to whoever holds it until it is disposed of.
class Ad {
public:
    virtual ~Ad() = default;

    virtual QString unitId() const = 0;
    virtual void dispose() = 0;
    virtual bool isDisposed() const = 0;
    // Draws the ad's content into the area: how this machine shows an ad.
    virtual void paint(QPainter& painter, const QRectF& area) const = 0;
};
