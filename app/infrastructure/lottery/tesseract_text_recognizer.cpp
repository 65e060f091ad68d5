#include "infrastructure/lottery/tesseract_text_recognizer.h"

#include "core/async/run_in_background.h"
#include "core/plugins/feature_libraries.h"

namespace {

using RecognizeText = QList<RecognizedTextBlock>(const QString& imagePath, int maxSide);

}  // namespace

QCoro::Task<QList<RecognizedTextBlock>> TesseractTextRecognizer::processImage(QString imagePath) {
    auto recognizing = runInBackground([imagePath] {
        return FeatureLibraries::textRecognition().entry<RecognizeText>("tivora_recognize_text")(imagePath, maxSide);
    });
    co_return co_await std::move(recognizing);
}
