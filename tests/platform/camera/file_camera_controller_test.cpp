#include "platform/camera/file_camera_controller.h"

#include "fakes/fake_clock.h"
#include "support/captured_log.h"
#include "support/code_pictures.h"
#include "support/named_files.h"
#include "support/named_pipe.h"
#include "support/settle.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// What the process writes to its standard error meanwhile: image decoders such as libpng write
// there themselves, past the app's log.
class CapturedStandardError {
public:
    explicit CapturedStandardError(const QString& path) : file_(path) {
        file_.open(QIODevice::ReadWrite | QIODevice::Truncate);
        std::fflush(stderr);
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~CapturedStandardError() { restore(); }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    QByteArray text() {
        restore();
        file_.seek(0);
        return file_.readAll();
    }

private:
    void restore() {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }

    int saved_ = dup(STDERR_FILENO);
    QFile file_;
};

TEST(FileCameraControllerTest, AFileThatCannotBeReadIsNamedOnceAndPassedOverFromThenOn) {
    test::ScopedFakeClock clock;
    test::TempFolder folder;
    const QString good = test::savePicture(test::pictureWithQrCode(QStringLiteral("frame"), {320, 240}, {160, 120}),
                                           folder.path(), QStringLiteral("good"));
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QByteArray png = goodFile.readAll();
    const test::NamedPipe pipe(folder.filePath(QStringLiteral("pipe")));
    ASSERT_TRUE(pipe.isCreated());
    const struct {
        const char* name;
        QByteArray bytes;
    } unreadable[] = {
        {"damaged.png", png.left(png.size() / 2)},
        {"empty.png", QByteArray()},
        {"text.png", QByteArray("no picture")},
        {"drawing.png", test::svgNaming(folder.filePath(QStringLiteral("pipe")))},
    };
    QStringList paths;
    for (const auto& each : unreadable) {
        QFile file(folder.filePath(QString::fromLatin1(each.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(each.bytes);
        paths << file.fileName();
    }
    paths << good;

    FileCameraController camera(paths, 100ms);
    test::CapturedLog log;
    int frames = 0;
    QByteArray standardError;
    {
        CapturedStandardError captured(folder.filePath(QStringLiteral("stderr.txt")));
        test::waitFor(camera.initialize());
        test::waitFor(camera.startImageStream([&](const std::shared_ptr<const CameraImage>&) { ++frames; }));
        for (int frame = 0; frame < 10; ++frame)
            test::advance(*clock, 100ms);
        standardError = captured.text();
    }
    test::waitFor(camera.dispose());

    EXPECT_EQ(frames, 10);
    EXPECT_FALSE(pipe.wasOpened()) << "a drawing's file was opened";
    EXPECT_EQ(standardError.count("libpng error"), 1) << standardError.toStdString();
    for (const auto& each : unreadable) {
        const QStringList messages = log.messages().filter(QString::fromLatin1(each.name));
        EXPECT_EQ(messages.size(), 1) << each.name;
    }
}

}  // namespace

// The scanner reads a frame, then lets the frames of its pause go by: with an even number of
// files and a read every other frame, half the files would never be read. Each file stays in
// view until a frame of it is read.
TEST(FileCameraControllerTest, EveryFileIsReadInTurnWhateverFramesTheReaderLetsGo) {
    test::ScopedFakeClock clock;
    test::TempFolder folder;
    QStringList paths;
    for (int width : {100, 110, 120, 130})
        paths << test::savePicture(test::pictureWithQrCode(QStringLiteral("frame"), {width, 100}, {width / 2, 50}),
                                   folder.path(), QStringLiteral("file%1").arg(width));

    FileCameraController camera(paths, 100ms);
    QList<int> readWidths;
    int delivered = 0;
    test::waitFor(camera.initialize());
    test::waitFor(camera.startImageStream([&](const std::shared_ptr<const CameraImage>& image) {
        if (++delivered % 2 == 0)
            readWidths << image->toCameraFrame().width();
    }));
    for (int frame = 0; frame < 16; ++frame)
        test::advance(*clock, 100ms);
    test::waitFor(camera.dispose());

    EXPECT_EQ(readWidths, (QList<int>{110, 120, 130, 100, 110, 120, 130, 100}));
}

// A file kept in view for the reader is read anew for each frame: what is put in its place
// meanwhile is what the reader gets, not the picture it replaced.
TEST(FileCameraControllerTest, AFileKeptInViewShowsWhatWasPutInItsPlace) {
    test::ScopedFakeClock clock;
    test::TempFolder folder;
    const QString path = test::savePicture(test::pictureWithQrCode(QStringLiteral("frame"), {100, 100}, {50, 50}),
                                           folder.path(), QStringLiteral("camera"));

    FileCameraController camera({path}, 100ms);
    QList<int> readWidths;
    bool reading = false;
    test::waitFor(camera.initialize());
    test::waitFor(camera.startImageStream([&](const std::shared_ptr<const CameraImage>& image) {
        if (reading)
            readWidths << image->toCameraFrame().width();
    }));
    test::advance(*clock, 100ms);
    test::savePicture(test::pictureWithQrCode(QStringLiteral("frame"), {140, 100}, {70, 50}), folder.path(),
                      QStringLiteral("camera"));
    reading = true;
    test::advance(*clock, 100ms);
    test::waitFor(camera.dispose());

    EXPECT_EQ(readWidths, QList<int>{140});
}

// A file caught while it is being replaced (half written, emptied, or removed for a moment) is read
// again on its next turn once it has changed, not passed over for good.
TEST(FileCameraControllerTest, AFileThatFailedIsReadAgainOnItsNextTurnOnceReplaced) {
    test::ScopedFakeClock clock;
    test::TempFolder folder;
    const QByteArray whole = [] {
        test::TempFolder made;
        QFile file(test::savePicture(test::pictureWithQrCode(QStringLiteral("frame"), {140, 100}, {70, 50}), made.path(),
                                     QStringLiteral("whole")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(whole.isEmpty());
    const struct {
        const char* name;
        std::optional<QByteArray> caught;
    } cases[] = {
        {"half written", whole.left(whole.size() / 2)},
        {"emptied", QByteArray()},
        {"removed", std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const QString path = folder.filePath(QStringLiteral("camera.png"));
        const auto write = [&](const QByteArray& bytes) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
        };
        QFile::remove(path);
        if (each.caught) {
            ASSERT_TRUE(write(*each.caught));
        }

        FileCameraController camera({path}, 100ms);
        QList<int> readWidths;
        test::waitFor(camera.initialize());
        test::waitFor(camera.startImageStream([&](const std::shared_ptr<const CameraImage>& image) {
            readWidths << image->toCameraFrame().width();
        }));
        test::advance(*clock, 100ms);
        EXPECT_TRUE(readWidths.isEmpty());
        ASSERT_TRUE(write(whole));
        test::advance(*clock, 100ms);
        test::waitFor(camera.dispose());

        EXPECT_EQ(readWidths, QList<int>{140});
    }
}
