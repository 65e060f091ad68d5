#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace test {

// How the scripted network's ads look: a coloured box with its label.
inline void paintLabelledBox(QPainter& painter, const QRectF& area, const QColor& colour, const QString& label) {
    painter.fillRect(area, colour);
    painter.setPen(QPen(colour.darker(160), 2));
    painter.drawRect(area.adjusted(1, 1, -1, -1));
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, label);
}

}  // namespace test
