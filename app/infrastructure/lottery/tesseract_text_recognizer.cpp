#include "infrastructure/lottery/tesseract_text_recognizer.h"

#include "core/async/run_in_background.h"
#include "core/plugins/feature_libraries.h"
#include "domain/lottery/unreadable_ticket_picture.h"
#include "pictures/picture_threads.h"
#include "pictures/shown_picture.h"
#include "platform/files/file_read_exception.h"
#include "platform/files/photo_files.h"

#include <QFile>

#include <algorithm>

namespace {

using RecognizeText = QList<RecognizedTextBlock>(const QImage& grey, double scale);

// The picture as the library takes it: 8-bit grey, upright as the file's orientation says, its
// longest side at most `maxSide` pixels. `scale` turns its pixels back into the file's.
struct PreparedPicture {
    QImage grey;
    double scale = 1.0;
};

// The photo file the user picked, opened when it may hold a photo. Throws FileReadException when
// reading it fails, and UnreadableTicketPicture when it is no regular file or too large for a photo.
std::unique_ptr<QFile> openPhoto(const QString& imagePath) {
    try {
        return PhotoFiles::open(imagePath);
    } catch (const FileReadException& refused) {
        if (refused.cause() == FileReadException::Cause::failed)
            throw;
        throw UnreadableTicketPicture(refused.message());
    }
}

// The photo the user picked, decoded as any picture from outside is. Throws as openPhoto does, and
// UnreadableTicketPicture when it holds no picture that is read.
PreparedPicture prepare(const QString& imagePath, int maxSide) {
    const std::unique_ptr<QFile> file = openPhoto(imagePath);
    QString error;
    QSize source;
    // Read at twice the size and then smoothly reduced, the print's thin strokes stay apart; a photo
    // too large for that is read at the size itself.
    QImage picture =
        ShownPicture::decodePicked(*file, QSize(2 * maxSide, 2 * maxSide), &error, &source, QSize(maxSide, maxSide));
    if (picture.isNull())
        throw UnreadableTicketPicture(QStringLiteral("the picture cannot be read: ") + error);
    if (std::max(picture.width(), picture.height()) > maxSide)
        picture = picture.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const int longest = std::max(picture.width(), picture.height());
    return {picture.convertToFormat(QImage::Format_Grayscale8),
            static_cast<double>(std::max(source.width(), source.height())) / longest};
}

}  // namespace

QCoro::Task<QList<RecognizedTextBlock>> TesseractTextRecognizer::processImage(QString imagePath) {
    // On the picture threads: quitting does not wait for a recognition without end.
    auto recognizing = runInBackground(PictureThreads::picks(), [imagePath] {
        const PreparedPicture picture = prepare(imagePath, maxSide);
        return FeatureLibraries::textRecognition().entry<RecognizeText>("tivora_recognize_text")(picture.grey,
                                                                                                 picture.scale);
    });
    co_return co_await std::move(recognizing);
}
