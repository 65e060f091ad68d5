#pragma once

#include "domain/lottery/recognized_text_block.h"

#include <QCoro/QCoroTask>

// On-device recognition of Latin-script text in a picture file.
class TextRecognizer {
public:
    virtual ~TextRecognizer() = default;

    // The text blocks of the picture in reading order. Fails when the file cannot be read or
    // recognition fails.
    virtual QCoro::Task<QList<RecognizedTextBlock>> processImage(QString imagePath) = 0;
};
