#include "domain/lottery/unreadable_ticket_picture.h"
#include "core/di/service_locator.h"
#include "domain/scanner/malformed_image_picker_exception.h"
#include "domain/scanner/photo_library_picker.h"
#include "fakes/fake_clock.h"
#include "infrastructure/lottery/tesseract_text_recognizer.h"
#include "infrastructure/parsing/scanning_container.h"
#include "infrastructure/scanner/mlkit_read_code_object_from_image.h"
#include "infrastructure/scanner/photo_library_image_picker_service.h"
#include "platform/camera/file_camera_controller.h"
#include "support/bytes_read.h"
#include "support/captured_log.h"
#include "support/encoded_picture.h"
#include "support/hostile_pictures.h"
#include "support/large_picture.h"
#include "support/named_pipe.h"
#include "support/padded_file.h"
#include "support/scripted_jpeg.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"
#include "ui/scanner/photo_thumbnail_provider.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace std::chrono_literals;

// A road by which a picture the user picks, or a file a setting names, reaches the app: whether it
// refused the file at the path.
struct Road {
    const char* name;
    std::function<bool(const QString& path)> refuses;
};

bool importRefuses(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    try {
        test::waitFor(MLKitReadCodeObjectFromImage().execute(file.readAll()));
    } catch (const MalformedImagePickerException&) {
        return true;
    }
    return false;
}

bool ticketPhotoRefuses(const QString& path) {
    try {
        test::waitFor(TesseractTextRecognizer().processImage(path), 60s);
    } catch (const UnreadableTicketPicture&) {
        return true;
    }
    return false;
}

bool cameraFileRefuses(const QString& path) {
    const test::ScopedFakeClock clock;
    const test::CapturedLog log;
    FileCameraController camera({path}, 100ms);
    int frames = 0;
    test::waitFor(camera.startImageStream([&](const std::shared_ptr<const CameraImage>&) { ++frames; }));
    test::waitFor(camera.initialize());
    const bool passedOver = test::waitUntil([&] { return log.contains(QStringLiteral("passing over ") + path); });
    test::waitFor(camera.dispose());
    return passedOver && frames == 0;
}

QImage thumbnailOf(const QString& path) {
    return PhotoThumbnailProvider::thumbnail(
        QStringLiteral("000000/") + QString::fromLatin1(QUrl::toPercentEncoding(QUrl::fromLocalFile(path).toString())),
        QSize(96, 96));
}

bool thumbnailRefuses(const QString& path) {
    const test::CapturedLog log;
    thumbnailOf(path);
    return log.contains(QStringLiteral("no thumbnail of ") + QFileInfo(path).fileName());
}

// The picture at a path chosen in the photo library: the path, every time.
class ChosenPath : public PhotoLibraryPicker {
public:
    explicit ChosenPath(QString path) : path_(std::move(path)) {}
    QCoro::Task<std::optional<QString>> pickImage() override { co_return std::optional<QString>(path_); }

private:
    QString path_;
};

// The photo import's first step, the picked file read, over a container of the picker alone.
bool pickedImportRefuses(const QString& path) {
    ServiceLocator& locator = ServiceLocator::instance();
    locator.reset();
    locator.registerSingleton<PhotoLibraryPicker>(std::make_shared<ChosenPath>(path));
    bool refused = false;
    try {
        test::waitFor(PhotoLibraryImagePickerService().execute());
    } catch (const MalformedImagePickerException&) {
        refused = true;
    }
    locator.reset();
    return refused;
}

// A WebP of 300 × 200 padded with zeros to hundreds of megabytes, as a file in the photo library
// can be: each road refuses it having read a few megabytes at most, not the file.
TEST(PictureRoadsTest, APaddedWebpIsRefusedOnEachRoadHavingReadAFewMegabytes) {
    const test::TempFolder folder;
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QByteArray webp = test::encoded(picture, "WEBP");
    ASSERT_FALSE(webp.isEmpty());
    const Road roads[] = {
        {"photo import", pickedImportRefuses},
        {"ticket photo", ticketPhotoRefuses},
        {"camera file", cameraFileRefuses},
        {"library thumbnail", thumbnailRefuses},
    };
    constexpr qint64 paddedSize = 300 * 1024 * 1024;
    constexpr qint64 fewBytes = 4 * 1024 * 1024;
    int number = 0;
    std::optional<test::ScanningContainer> container;
    for (const Road& road : roads) {
        // The import, first, builds a container of its own; the other roads share the app's.
        if (number > 0 && !container)
            container.emplace();
        const QString path = folder.filePath(QStringLiteral("padded %1.webp").arg(++number));
        ASSERT_TRUE(test::writePadded(path, webp, paddedSize));
        const qint64 before = test::bytesReadSoFar();
        EXPECT_TRUE(road.refuses(path)) << road.name;
        EXPECT_LT(test::bytesReadSoFar() - before, fewBytes) << road.name;
    }
}

// Every picture the gate refuses is refused on each road by which the user's pictures come in,
// and nothing a drawing names is opened.
TEST(PictureRoadsTest, EachRoadRefusesEveryHostilePicture) {
    const test::ScanningContainer container;
    const test::TempFolder folder;
    const test::NamedPipe pipe(folder.filePath(QStringLiteral("pipe")));
    ASSERT_TRUE(pipe.isCreated());
    const Road roads[] = {
        {"photo import", importRefuses},
        {"ticket photo", ticketPhotoRefuses},
        {"camera file", cameraFileRefuses},
        {"library thumbnail", thumbnailRefuses},
    };
    int number = 0;
    for (const test::HostilePicture& hostile : test::hostilePictures(folder.filePath(QStringLiteral("pipe")))) {
        const QString path = folder.filePath(QStringLiteral("hostile %1.jpg").arg(++number));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(hostile.bytes), hostile.bytes.size());
        file.close();
        for (const Road& road : roads)
            EXPECT_TRUE(road.refuses(path)) << road.name << " took " << hostile.name;
    }
    EXPECT_FALSE(pipe.wasOpened());
}

// A GIF whose logical screen of 5790 × 5790 holds one picture of 100 × 100 is read as an image of
// the screen, 128 MB at whatever size it is shown: the roads of the user's own photos refuse it,
// those of a photo the user picks, which may take more, read it.
TEST(PictureRoadsTest, AGifOfALargeScreenIsReadOnlyOnTheRoadsWhoseBudgetHoldsIt) {
    const test::ScanningContainer container;
    const test::TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("screen.gif"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray gif = test::gifOnScreen({5790, 5790}, QRect(0, 0, 100, 100), Qt::darkCyan);
    ASSERT_EQ(file.write(gif), gif.size());
    file.close();
    const struct {
        Road road;
        bool refused;
    } roads[] = {
        {{"photo import", importRefuses}, false},
        {{"ticket photo", ticketPhotoRefuses}, false},
        {{"camera file", cameraFileRefuses}, true},
        {{"library thumbnail", thumbnailRefuses}, true},
    };
    for (const auto& [road, refused] : roads)
        EXPECT_EQ(road.refuses(path), refused) << road.name;
}

// Too large to be decoded within the memory a picture from a server may take, a photo of the
// user's own is still shown and read.
TEST(PictureRoadsTest, AProgressiveFullColourPhotoOfTwelveMegapixelsGetsItsThumbnail) {
    const test::TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("photo.jpg"));
    QFile file(path);
    const QColor colour(200, 60, 30);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_GT(file.write(test::scriptedJpeg({4000, 3000}, {.fullColour = true, .progressive = true, .colour = colour})), 0);
    file.close();

    const QImage thumbnail = thumbnailOf(path);
    EXPECT_EQ(thumbnail.size(), QSize(128, 96));
    const QColor shown = thumbnail.pixelColor(0, 0);
    EXPECT_NEAR(shown.red(), colour.red(), 4);
    EXPECT_NEAR(shown.green(), colour.green(), 4);
    EXPECT_NEAR(shown.blue(), colour.blue(), 4);
}

}  // namespace
