// libTivoraTextRecognition.so: text recognition by Tesseract's LSTM engine with its English data,
// opened by the app on the first recognition so that Tesseract and Leptonica load only then.
#include "domain/lottery/recognized_text_block.h"

#include <QImage>
#include <QRegularExpression>

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

// The resolution Tesseract is told; the pictures carry none it could trust.
constexpr int sourceResolution = 300;

// Tesseract reads the leading zero of a day printed right after the month ("MAR09") as the letter
// O, at every size and setting.
const QRegularExpression zeroAfterMonth(QStringLiteral("\\b(JAN|FEB|MAR|APR|MAY|JUN|JUL|AUG|SEP|OCT|NOV|DEC)O(?=\\d)"),
                                        QRegularExpression::CaseInsensitiveOption);

QPoint filePoint(int x, int y, double scale) {
    return {static_cast<int>(std::lround(x * scale)), static_cast<int>(std::lround(y * scale))};
}

struct EngineEnd {
    void operator()(tesseract::TessBaseAPI* engine) const {
        engine->End();
        delete engine;
    }
};

}  // namespace

// Reads the text of an 8-bit grey picture, decoded by the app; `scale` turns its pixels into those
// of the file it came from, in which the lines' corners are given. Runs its own engine and ends
// it before returning. Throws std::runtime_error when recognition fails.
extern "C" Q_DECL_EXPORT QList<RecognizedTextBlock> tivora_recognize_text(const QImage& grey, double scale) {
    const std::unique_ptr<tesseract::TessBaseAPI, EngineEnd> engine(new tesseract::TessBaseAPI());
    if (engine->Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY) != 0)
        throw std::runtime_error("the English recognition data cannot be loaded");
    engine->SetPageSegMode(tesseract::PSM_AUTO);
    // Sauvola: reads unevenly lit and noisy photos that Otsu loses, and in a fraction of the time
    // of adaptive Otsu.
    engine->SetVariable("thresholding_method", "2");
    engine->SetImage(grey.constBits(), grey.width(), grey.height(), 1, static_cast<int>(grey.bytesPerLine()));
    engine->SetSourceResolution(sourceResolution);
    if (engine->Recognize(nullptr) != 0)
        throw std::runtime_error("text recognition failed");

    QList<RecognizedTextBlock> blocks;
    const std::unique_ptr<tesseract::ResultIterator> it(engine->GetIterator());
    if (!it || it->Empty(tesseract::RIL_TEXTLINE))
        return blocks;
    bool blockStarts = true;
    do {
        blockStarts = blockStarts || it->IsAtBeginningOf(tesseract::RIL_BLOCK);
        const std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_TEXTLINE));
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        if (!text || !it->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom))
            continue;
        QString line = QString::fromUtf8(text.get()).trimmed();
        if (line.isEmpty())
            continue;
        line.replace(zeroAfterMonth, QStringLiteral("\\10"));
        if (blockStarts)
            blocks.append(RecognizedTextBlock{});
        blockStarts = false;
        blocks.last().lines.append(RecognizedTextLine{line,
                                                      {filePoint(left, top, scale), filePoint(right, top, scale),
                                                       filePoint(right, bottom, scale), filePoint(left, bottom, scale)}});
    } while (it->Next(tesseract::RIL_TEXTLINE));
    return blocks;
}
