#pragma once

#include "domain/lottery/recognized_text_line.h"

#include <QList>

// A block of recognised text: its lines in reading order.
struct RecognizedTextBlock {
    QList<RecognizedTextLine> lines;
};
