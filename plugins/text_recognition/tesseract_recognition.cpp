// libTivoraTextRecognition.so: text recognition by Tesseract's LSTM engine with its English data,
// opened by the app on the first recognition so that Tesseract and Leptonica load only then.
#include "domain/lottery/recognized_text_block.h"
#include "pictures/raster_picture_format.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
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

// The picture as Tesseract takes it: 8-bit grey, upright as the file's orientation says, the
// longest side at most `maxSide` pixels. `scale` turns its pixels back into the file's.
struct PreparedPicture {
    QImage grey;
    double scale = 1.0;
};

PreparedPicture prepare(const QString& imagePath, int maxSide) {
    QFile file(imagePath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the picture cannot be read: " + file.errorString().toStdString());
    // A photo the user picked: read only as the kind it begins as.
    const std::optional<QByteArray> format = RasterPictureFormat::of(file);
    if (!format)
        throw std::invalid_argument("the picture cannot be read: " + RasterPictureFormat::refusal().toStdString());
    QImageReader reader(&file);
    RasterPictureFormat::holdTo(reader, *format);
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull())
        throw std::invalid_argument("the picture cannot be read: " + reader.errorString().toStdString());
    PreparedPicture prepared;
    const int longest = std::max(picture.width(), picture.height());
    if (longest > maxSide) {
        prepared.scale = static_cast<double>(longest) / maxSide;
        picture = picture.scaled(maxSide, maxSide,
                                 Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    prepared.grey = picture.convertToFormat(QImage::Format_Grayscale8);
    return prepared;
}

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

// Runs its own engine and ends it before returning. Throws std::invalid_argument when the file
// holds no picture it reads (a type the app can catch across the library's edge), and
// std::runtime_error when the file cannot be opened or recognition fails.
extern "C" Q_DECL_EXPORT QList<RecognizedTextBlock> tivora_recognize_text(const QString& imagePath, int maxSide) {
    const PreparedPicture picture = prepare(imagePath, maxSide);
    const std::unique_ptr<tesseract::TessBaseAPI, EngineEnd> engine(new tesseract::TessBaseAPI());
    if (engine->Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY) != 0)
        throw std::runtime_error("the English recognition data cannot be loaded");
    engine->SetPageSegMode(tesseract::PSM_AUTO);
    // Sauvola: reads unevenly lit and noisy photos that Otsu loses, and in a fraction of the time
    // of adaptive Otsu.
    engine->SetVariable("thresholding_method", "2");
    engine->SetImage(picture.grey.constBits(), picture.grey.width(), picture.grey.height(), 1,
                     static_cast<int>(picture.grey.bytesPerLine()));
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
        const double scale = picture.scale;
        blocks.last().lines.append(RecognizedTextLine{line,
                                                      {filePoint(left, top, scale), filePoint(right, top, scale),
                                                       filePoint(right, bottom, scale), filePoint(left, bottom, scale)}});
    } while (it->Next(tesseract::RIL_TEXTLINE));
    return blocks;
}
