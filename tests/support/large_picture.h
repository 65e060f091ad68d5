#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

namespace test {

// An RGB PNG of the given size in one colour, made in a moment and in few bytes for its size
// (5600 × 5600 takes about 0.8 MB, 20000 × 20000 about 10 MB, only in memory): the pictures whose
// decoding a test wants to see bounded or refused.
QByteArray largePng(QSize size, QColor colour);

}  // namespace test
