#include "infrastructure/lottery/tesseract_text_recognizer.h"

#include "core/async/run_in_background.h"
#include "core/plugins/feature_libraries.h"
#include "domain/lottery/unreadable_ticket_picture.h"

#include <stdexcept>

namespace {

using RecognizeText = QList<RecognizedTextBlock>(const QString& imagePath, int maxSide);

}  // namespace

QCoro::Task<QList<RecognizedTextBlock>> TesseractTextRecognizer::processImage(QString imagePath) {
    auto recognizing = runInBackground([imagePath] {
        try {
            return FeatureLibraries::textRecognition().entry<RecognizeText>("tivora_recognize_text")(imagePath, maxSide);
        } catch (const std::invalid_argument& refused) {
            throw UnreadableTicketPicture(QString::fromStdString(refused.what()));
        }
    });
    co_return co_await std::move(recognizing);
}
