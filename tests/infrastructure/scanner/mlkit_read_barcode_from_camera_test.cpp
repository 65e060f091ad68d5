/*
 * Checks the camera barcode reader: it gives hits only between startProcessing and stopProcessing,
 * reads a code centred in a 640×480 frame but not one near its top, and answers nullopt for an
 * unreadable image. HeldFrame blocks inside toCameraFrame until the test calls release, so a test
 * can keep one read in flight while it queues more frames, stops the reader or destroys it.
 * collect awaits each read task and records the answer in arrival order, together with whether it
 * resumed on the application's main thread. With these, tests check which frames are dropped, the
 * order of answers and the thread they come back on.
 */
#include "infrastructure/scanner/mlkit_read_barcode_from_camera.h"

#include "platform/camera/greyscale_camera_image.h"
#include "support/code_pictures.h"
#include "support/settle.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Every test frame is 640×480, so a code drawn at {320, 240} sits in its centre.
const QSize frameSize(640, 480);

// Shared frame with a QR code of text centred in the frame, the position the reader is shown to
// read.
std::shared_ptr<const CameraImage> frameWithCode(const QString& text) {
    return test::cameraImageOf(test::pictureWithQrCode(text, frameSize, {320, 240}));
}

// The answer the reader is expected to give for a frame made by frameWithCode with the same text.
ReadCodeResponse hitOf(const QString& text) {
    return ReadCodeResponse(text, CodeSymbologies::QR_CODE);
}

// A frame with a code whose reading waits until the test lets it go (at most 5 s), so that the
// test knows the read is still under way.
class HeldFrame : public CameraImage {
public:
    explicit HeldFrame(const QString& text) : frame_(frameWithCode(text)) {}

    // Blocks whichever thread reads the frame until release is called. The 5000 ms timeout means a
    // test that never releases still ends, with that read delayed by 5 s.
    CameraFrame toCameraFrame() const override {
        released_.tryAcquire(1, 5000);
        return frame_->toCameraFrame();
    }
    // Each call adds one permit, so a release made before the read starts lets that read return at
    // once.
    void release() { released_.release(); }

private:
    std::shared_ptr<const CameraImage> frame_;
    // Mutable because toCameraFrame is const. It starts with no permits, so the first read always
    // waits.
    mutable QSemaphore released_;
};

// One read's result: the test's label for the frame, the hit if any, and whether the awaiting
// coroutine resumed on the main thread.
struct Answer {
    QString frame;
    std::optional<ReadCodeResponse> hit;
    bool onCallersThread = false;
};

// Keeps the answer to a frame, in the order the answers come.
QCoro::Task<> collect(QCoro::Task<std::optional<ReadCodeResponse>> read, QString frame, QList<Answer>& answers) {
    auto hit = co_await std::move(read);
    // Appended only after the await, so the list order is the order answers were delivered, not
    // the order frames were given.
    answers.append({std::move(frame), std::move(hit), QThread::currentThread() == QCoreApplication::instance()->thread()});
}

// The same in-band frame gives nothing before the start and after the stop, so both the running
// state and the code's position decide a hit.
TEST(MLKitReadBarcodeFromCameraTest, ReadsCodesInsideTheScanBandOnly) {
    MLKitReadBarcodeFromCamera reader;
    const auto inBand = test::cameraImageOf(test::pictureWithQrCode(QStringLiteral("in the band"), frameSize, {320, 240}));
    const auto above = test::cameraImageOf(test::pictureWithQrCode(QStringLiteral("above"), frameSize, {320, 60}));

    EXPECT_EQ(test::waitFor(reader.processCameraImage(inBand)), std::nullopt) << "read before it was started";
    reader.startProcessing();
    EXPECT_EQ(test::waitFor(reader.processCameraImage(inBand)),
              ReadCodeResponse(QStringLiteral("in the band"), CodeSymbologies::QR_CODE));
    // Same frame size with the code centred 180 px higher, at y = 60, and it is not read.
    EXPECT_EQ(test::waitFor(reader.processCameraImage(above)), std::nullopt);
    test::waitFor(reader.stopProcessing());
    EXPECT_EQ(test::waitFor(reader.processCameraImage(inBand)), std::nullopt);
}

TEST(MLKitReadBarcodeFromCameraTest, AnUnreadableFrameGivesNoHit) {
    MLKitReadBarcodeFromCamera reader;
    reader.startProcessing();
    // A null QImage has no pixels; the reader must answer nullopt rather than throw.
    EXPECT_EQ(test::waitFor(reader.processCameraImage(std::make_shared<GreyscaleCameraImage>(QImage()))), std::nullopt);
}

// The window goes on while a frame is read. Frames given meanwhile wait, the newest one only.
TEST(MLKitReadBarcodeFromCameraTest, ReadsOffTheCallersThreadOneFrameAtATimeTheNewestWaitingOneNext) {
    MLKitReadBarcodeFromCamera reader;
    reader.startProcessing();
    QList<Answer> answers;

    const auto held = std::make_shared<HeldFrame>(QStringLiteral("first"));
    // collect runs until it first suspends. An empty list here shows processCameraImage did not
    // read the frame on this thread before returning.
    auto first = collect(reader.processCameraImage(held), QStringLiteral("first"), answers);
    EXPECT_TRUE(answers.isEmpty()) << "the caller waited for the frame to be read";
    // While "first" is blocked on the worker, "second" waits and is then replaced by "third"; the
    // replaced frame is still answered, with no hit.
    auto second = collect(reader.processCameraImage(frameWithCode(QStringLiteral("second"))), QStringLiteral("second"), answers);
    auto third = collect(reader.processCameraImage(frameWithCode(QStringLiteral("third"))), QStringLiteral("third"), answers);
    // Only now can the worker finish "first" and go on to the newest waiting frame.
    held->release();
    // All three tasks must end, the dropped one included.
    ASSERT_TRUE(test::waitUntil([&] { return answers.size() == 3; }));

    QStringList hitsInOrder;
    for (const Answer& answer : answers) {
        EXPECT_TRUE(answer.onCallersThread) << answer.frame.toStdString();
        if (answer.frame == QLatin1String("second"))
            EXPECT_EQ(answer.hit, std::nullopt) << "a waiting frame gives way to a newer one";
        else
            EXPECT_EQ(answer.hit, hitOf(answer.frame)) << answer.frame.toStdString();
        if (answer.hit)
            hitsInOrder.append(answer.hit->text());
    }
    // Hits taken in answer order: "first" and then "third", never "second".
    EXPECT_EQ(hitsInOrder, QStringList({QStringLiteral("first"), QStringLiteral("third")}));
}

// Stopping the reader or removing it: the frame being read and the one waiting give no hit, and
// the reading runs to its end without the reader.
TEST(MLKitReadBarcodeFromCameraTest, AFrameReadWhenTheReaderStopsOrGoesGivesNoHit) {
    using Ending = std::function<void(std::unique_ptr<MLKitReadBarcodeFromCamera>&, HeldFrame&, const QList<Answer>&)>;
    // Two ways to end a read in flight, each run on a fresh reader: stopProcessing while the held
    // frame is still in toCameraFrame, or destroying the reader.
    const std::pair<const char*, Ending> endings[] = {
        {"stopped",
         [](auto& reader, HeldFrame& beingRead, const QList<Answer>& answers) {
             // The stop starts before release so that it overlaps the read; its task is awaited
             // only after the frame can finish.
             auto stopping = reader->stopProcessing();
             beingRead.release();
             test::waitFor(std::move(stopping));
             // The answer for "being read" must already be listed when the stop completes, so the
             // stop waits for the read in flight.
             EXPECT_TRUE(std::any_of(answers.begin(), answers.end(),
                                     [](const Answer& answer) { return answer.frame == QLatin1String("being read"); }))
                 << "the stop is over before the frame being read is";
         }},
        {"removed",
         [](auto& reader, HeldFrame& beingRead, const QList<Answer>&) {
             // Destroyed while the worker is still blocked in the held frame; the read must still
             // end and both collect tasks must still get answers.
             reader.reset();
             beingRead.release();
         }},
    };
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        auto reader = std::make_unique<MLKitReadBarcodeFromCamera>();
        reader->startProcessing();
        QList<Answer> answers;
        const auto held = std::make_shared<HeldFrame>(QStringLiteral("being read"));
        auto beingRead = collect(reader->processCameraImage(held), QStringLiteral("being read"), answers);
        auto waiting = collect(reader->processCameraImage(frameWithCode(QStringLiteral("waiting"))),
                               QStringLiteral("waiting"), answers);

        end(reader, *held, answers);
        // Both the held frame and the waiting one are answered, and each answer is nullopt.
        ASSERT_TRUE(test::waitUntil([&] { return answers.size() == 2; }));
        for (const Answer& answer : answers)
            EXPECT_EQ(answer.hit, std::nullopt) << answer.frame.toStdString();
        test::finishBackgroundWork();

        // Only after a stop, since reset leaves no reader: a stopped reader started again reads a
        // new frame as usual.
        if (reader) {
            reader->startProcessing();
            EXPECT_EQ(test::waitFor(reader->processCameraImage(frameWithCode(QStringLiteral("again")))),
                      hitOf(QStringLiteral("again")));
        }
    }
}

}  // namespace
