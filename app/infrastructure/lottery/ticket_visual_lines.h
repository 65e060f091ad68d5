#pragma once

#include "domain/lottery/recognized_text_block.h"

#include <QStringList>

// Rebuilds the printed lines of a ticket from recognised lines: lines whose top-left or
// bottom-left corners lie within 10 pixels vertically of a group's first line are one line,
// joined left to right.
QStringList ticketVisualLines(const QList<RecognizedTextBlock>& blocks);
