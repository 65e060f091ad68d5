#pragma once

#include <QPoint>
#include <QString>

#include <array>

// One line of recognised text with its corners in the picture file's pixels: top-left,
// top-right, bottom-right, bottom-left.
struct RecognizedTextLine {
    QString text;
    std::array<QPoint, 4> cornerPoints;
};
