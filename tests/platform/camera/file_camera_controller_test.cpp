#include "platform/camera/file_camera_controller.h"

#include "fakes/fake_clock.h"
#include "support/captured_log.h"
#include "support/code_pictures.h"
#include "support/large_picture.h"
#include "support/named_files.h"
#include "support/named_pipe.h"
#include "support/settle.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QFile>
#include <QSet>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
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

// Files are decoded on the picture threads: a round ends once its file is shown and the next one
// waits on the clock.
void awaitRound(test::FakeClock& clock) {
    ASSERT_TRUE(test::waitUntil([&] { return clock.pendingDelays() == 1; }));
}

void nextRound(test::FakeClock& clock) {
    test::advance(clock, 100ms);
    awaitRound(clock);
}

// A file that cannot be read, or is no regular file, is named once; libpng's own complaint about a
// damaged PNG is not written besides.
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
    // A named pipe, and a link named as a picture that leads to it.
    const test::NamedPipe named(folder.filePath(QStringLiteral("named pipe")));
    ASSERT_TRUE(named.isCreated());
    const QString link = folder.filePath(QStringLiteral("linked pipe.png"));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("named pipe")), link));
    paths << folder.filePath(QStringLiteral("named pipe")) << link << good;

    FileCameraController camera(paths, 100ms);
    test::CapturedLog log;
    int frames = 0;
    QByteArray standardError;
    {
        CapturedStandardError captured(folder.filePath(QStringLiteral("stderr.txt")));
        test::waitFor(camera.initialize());
        awaitRound(*clock);
        test::waitFor(camera.startImageStream([&](const std::shared_ptr<const CameraImage>&) { ++frames; }));
        for (int frame = 0; frame < 10; ++frame)
            nextRound(*clock);
        standardError = captured.text();
    }
    test::waitFor(camera.dispose());

    EXPECT_EQ(frames, 10);
    EXPECT_FALSE(pipe.wasOpened()) << "a drawing's file was opened";
    EXPECT_FALSE(named.wasOpened()) << "a named pipe was opened";
    EXPECT_FALSE(standardError.contains("libpng")) << standardError.toStdString();
    for (const auto& each : unreadable) {
        const QStringList messages = log.messages().filter(QString::fromLatin1(each.name));
        EXPECT_EQ(messages.size(), 1) << each.name;
    }
    for (const char* name : {"named pipe -", "linked pipe.png"}) {
        const QStringList messages = log.messages().filter(QString::fromLatin1(name));
        ASSERT_EQ(messages.size(), 1) << name;
        EXPECT_TRUE(messages.first().contains(QStringLiteral("not a regular file"))) << messages.first().toStdString();
    }
}

// A file that takes seconds to decode leaves the window answering: it is decoded off the window's
// thread.
TEST(FileCameraControllerTest, AFileThatTakesSecondsToDecodeLeavesTheWindowAnswering) {
    test::ScopedFakeClock clock;
    test::TempFolder folder;
    QFile costly(folder.filePath(QStringLiteral("large.png")));
    ASSERT_TRUE(costly.open(QIODevice::WriteOnly));
    ASSERT_GT(costly.write(test::largePng({5600, 5600}, Qt::darkCyan)), 0);
    costly.close();

    FileCameraController camera({costly.fileName()}, 100ms);
    int frames = 0;
    test::waitFor(camera.startImageStream([&](const std::shared_ptr<const CameraImage>&) { ++frames; }));
    test::waitFor(camera.initialize());
    bool answered = false;
    QTimer::singleShot(0, [&] { answered = true; });
    ASSERT_TRUE(test::waitUntil([&] { return answered; }));
    EXPECT_EQ(frames, 0) << "the window waited for the file";
    EXPECT_TRUE(test::waitUntil([&] { return frames == 1; }, 60s));
    test::waitFor(camera.dispose());
}

// A file is decoded once for each change of it, not at every frame.
TEST(FileCameraControllerTest, AFileIsDecodedOnceForEachChange) {
    test::ScopedFakeClock clock;
    test::TempFolder folder;
    const QString path = test::savePicture(test::pictureWithQrCode(QStringLiteral("frame"), {100, 100}, {50, 50}),
                                           folder.path(), QStringLiteral("camera"));

    FileCameraController camera({path}, 100ms);
    QList<int> widths;
    test::waitFor(camera.startImageStream([&](const std::shared_ptr<const CameraImage>& image) {
        widths << image->toCameraFrame().width();
    }));
    test::waitFor(camera.initialize());
    awaitRound(*clock);
    {
        test::OpenedFileWatch watch(path);
        ASSERT_TRUE(watch.isWatching());
        for (int frame = 0; frame < 5; ++frame)
            nextRound(*clock);
        EXPECT_FALSE(watch.wasOpened()) << "a file that did not change was read again";
    }
    test::savePicture(test::pictureWithQrCode(QStringLiteral("frame"), {140, 100}, {70, 50}), folder.path(),
                      QStringLiteral("camera"));
    nextRound(*clock);
    test::waitFor(camera.dispose());

    EXPECT_EQ(widths, (QList<int>{100, 100, 100, 100, 100, 100, 140}));
}

// However many files a folder holds, each is decoded once for each change of it within a bound of
// memory: frames are kept no larger than the camera's preset gives (1280 × 720 for the scanner),
// and the files past those whose frames fill what is kept are left out, which is logged once.
TEST(FileCameraControllerTest, EachFileOfAFolderOfAnySizeIsDecodedOnceWithinBoundedMemory) {
    const QByteArray photo = test::jpeg({4000, 3000}, Qt::darkCyan);
    ASSERT_FALSE(photo.isEmpty());
    const struct {
        const char* name;
        int files;
        std::function<QByteArray(int)> file;
        bool pastTheCap;
    } cases[] = {
        {"30 photos of 4000 × 3000", 30, [&](int) { return photo; }, false},
        // Each of its own width, so that a frame tells its file.
        {"90 frames of the preset's size", 90, [](int file) { return test::largePng({1191 + file, 720}, Qt::darkCyan); },
         true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        test::ScopedFakeClock clock;
        test::TempFolder folder;
        QStringList paths;
        for (int file = 0; file < each.files; ++file) {
            QFile written(folder.filePath(QStringLiteral("%1.picture").arg(file, 3, 10, QLatin1Char('0'))));
            const QByteArray bytes = each.file(file);
            ASSERT_TRUE(written.open(QIODevice::WriteOnly));
            ASSERT_EQ(written.write(bytes), bytes.size());
            paths << written.fileName();
        }
        const test::CapturedLog log;
        FileCameraController camera(paths, 100ms);
        QList<QSize> frames;
        test::waitFor(camera.startImageStream([&](const std::shared_ptr<const CameraImage>& image) {
            const CameraFrame frame = image->toCameraFrame();
            frames << QSize(frame.width(), frame.height());
        }));
        test::waitFor(camera.initialize());
        awaitRound(*clock);
        for (int frame = 0; frame < each.files; ++frame)
            nextRound(*clock);
        {
            test::OpenedFileWatch watch(folder.path());
            ASSERT_TRUE(watch.isWatching());
            for (int frame = 0; frame < each.files; ++frame)
                nextRound(*clock);
            EXPECT_FALSE(watch.wasOpened()) << "a file that did not change was decoded again";
        }
        test::waitFor(camera.dispose());
        test::advance(*clock, 100ms);

        // As a grey image holds it: rows of whole words.
        const auto frameBytes = [](int width, int height) { return qsizetype((width + 3) / 4 * 4) * height; };
        qsizetype keptBytes = 0;
        QSet<int> widths;
        for (const QSize& frame : frames) {
            EXPECT_LE(frame.width(), 1280);
            EXPECT_LE(frame.height(), 720);
            if (!widths.contains(frame.width()))
                keptBytes += frameBytes(frame.width(), frame.height());
            widths.insert(frame.width());
        }
        EXPECT_LE(keptBytes, FileCameraController::keptFrameBytes);
        const QStringList leftOut = log.messages().filter(QStringLiteral("left out"));
        if (!each.pastTheCap) {
            EXPECT_TRUE(leftOut.isEmpty()) << leftOut.join('\n').toStdString();
            continue;
        }
        // The first files are played, up to the one whose frame would not fit beside theirs.
        const int played = int(widths.size());
        EXPECT_EQ(widths, [&] {
            QSet<int> first;
            for (int file = 0; file < played; ++file)
                first.insert(1191 + file);
            return first;
        }());
        EXPECT_GT(keptBytes + frameBytes(1191 + played, 720), FileCameraController::keptFrameBytes);
        ASSERT_EQ(leftOut.size(), 1) << log.messages().join('\n').toStdString();
        EXPECT_TRUE(leftOut.first().contains(QStringLiteral("playing the first %1 of 90 files").arg(played)))
            << leftOut.first().toStdString();
    }
}

// The files left out come back when room frees before them: when an earlier file's frame shrinks or
// the file turns unreadable, and at the next opening while they are unchanged.
TEST(FileCameraControllerTest, FilesLeftOutComeBackWhenAFrameBeforeThemShrinksOrTurnsUnreadable) {
    // The frames of the first two fit, not the third's beside them (one byte a pixel, rows of whole
    // words: 10,000, 11,200 and 12,000 bytes).
    constexpr qsizetype playedFrameBytes = 30000;
    const auto save = [](const QString& folder, const QString& name, int width) {
        return test::savePicture(test::pictureWithQrCode(QStringLiteral("frame"), {width, 100}, {width / 2, 50}), folder,
                                 name);
    };
    const struct {
        const char* name;
        std::function<bool(const QString& folder, const QString& path)> change;
        QSet<int> widthsAfter;
    } cases[] = {
        {"shrunk", [&](const QString& folder, const QString&) { return !save(folder, QStringLiteral("a"), 40).isEmpty(); },
         {40, 110, 120}},
        {"unreadable",
         [](const QString&, const QString& path) {
             QFile file(path);
             return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write("no picture") == 10;
         },
         {110, 120}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        test::ScopedFakeClock clock;
        test::TempFolder folder;
        const QStringList paths{save(folder.path(), QStringLiteral("a"), 100), save(folder.path(), QStringLiteral("b"), 110),
                                save(folder.path(), QStringLiteral("c"), 120)};
        QSet<int> widths;
        const auto playRounds = [&] {
            widths.clear();
            for (int frame = 0; frame < 6; ++frame)
                nextRound(*clock);
            return widths;
        };
        const auto open = [&](FileCameraController& camera) {
            test::waitFor(camera.startImageStream(
                [&](const std::shared_ptr<const CameraImage>& image) { widths << image->toCameraFrame().width(); }));
            test::waitFor(camera.initialize());
            awaitRound(*clock);
        };
        const auto close = [&](FileCameraController& camera) {
            test::waitFor(camera.dispose());
            // The disposed camera's round ends, leaving the clock to the next one.
            test::advance(*clock, 100ms);
        };
        {
            FileCameraController camera(paths, 100ms, ResolutionPreset::high, playedFrameBytes);
            open(camera);
            EXPECT_EQ(playRounds(), (QSet<int>{100, 110}));
            ASSERT_TRUE(each.change(folder.path(), paths.first()));
            playRounds();
            EXPECT_EQ(playRounds(), each.widthsAfter);
            close(camera);
        }
        FileCameraController again(paths, 100ms, ResolutionPreset::high, playedFrameBytes);
        open(again);
        EXPECT_EQ(playRounds(), each.widthsAfter) << "at the next opening";
        close(again);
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
    awaitRound(*clock);
    test::waitFor(camera.startImageStream([&](const std::shared_ptr<const CameraImage>& image) {
        if (++delivered % 2 == 0)
            readWidths << image->toCameraFrame().width();
    }));
    for (int frame = 0; frame < 16; ++frame)
        nextRound(*clock);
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
    awaitRound(*clock);
    test::waitFor(camera.startImageStream([&](const std::shared_ptr<const CameraImage>& image) {
        if (reading)
            readWidths << image->toCameraFrame().width();
    }));
    nextRound(*clock);
    test::savePicture(test::pictureWithQrCode(QStringLiteral("frame"), {140, 100}, {70, 50}), folder.path(),
                      QStringLiteral("camera"));
    reading = true;
    nextRound(*clock);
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
        awaitRound(*clock);
        test::waitFor(camera.startImageStream([&](const std::shared_ptr<const CameraImage>& image) {
            readWidths << image->toCameraFrame().width();
        }));
        nextRound(*clock);
        EXPECT_TRUE(readWidths.isEmpty());
        ASSERT_TRUE(write(whole));
        nextRound(*clock);
        test::waitFor(camera.dispose());
        // The disposed camera's round ends, leaving the clock to the next one.
        test::advance(*clock, 100ms);

        EXPECT_EQ(readWidths, QList<int>{140});
    }
}
