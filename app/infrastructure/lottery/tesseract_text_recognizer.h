#pragma once

#include "domain/lottery/text_recognizer.h"

// Text recognition by Tesseract's LSTM engine with its English data, in libTivoraTextRecognition.so,
// opened on the first call. Each call decodes the photo as any picture from outside is (a regular
// file only, ShownPicture), runs its own engine on the picture threads and ends it before
// completing; it fails naming the library when that cannot be opened, and with
// UnreadableTicketPicture when the file is no picture it reads.
class TesseractTextRecognizer : public TextRecognizer {
public:
    QCoro::Task<QList<RecognizedTextBlock>> processImage(QString imagePath) override;

    // The longest side a picture is scaled down to before recognition.
    static constexpr int maxSide = 2000;
};
