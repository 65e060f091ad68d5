#include "pictures/picture_threads.h"

#include "pictures/picture_response.h"
#include "pictures/shown_picture.h"
#include "support/large_picture.h"
#include "support/wait_for.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QFile>
#include <QIODevice>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A picture whose bytes never come until the test lets them: a decode of it does not return
// meanwhile, as one reading a pipe would not.
class HeldPicture : public QIODevice {
public:
    HeldPicture() { open(QIODevice::ReadOnly); }

    bool isReading() const { return reading_; }
    void release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        wake_.notify_all();
    }

protected:
    qint64 readData(char*, qint64) override {
        reading_ = true;
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return released_; });
        return -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::atomic<bool> reading_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
};

// A large picture whose rows past the header stop coming until the test lets them: a decode of it
// holds the turn of large decodes meanwhile.
class HeldLargePicture : public QBuffer {
public:
    HeldLargePicture() {
        static const QByteArray large = test::largePng({5600, 5600}, Qt::darkCyan);
        setData(large);
        open(QIODevice::ReadOnly);
    }

    // Whether its decode has begun reading it.
    bool isRead() const { return read_; }
    // Whether its decode has taken the turn and waits for the rows.
    bool isHeld() const { return held_; }
    void release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        wake_.notify_all();
    }

protected:
    qint64 readData(char* data, qint64 longest) override {
        read_ = true;
        // Past what a decode reads of a picture's head before its turn.
        const qint64 holdAt = 600 * 1024;
        if (pos() + longest > holdAt) {
            held_ = true;
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return released_; });
            return -1;
        }
        return QBuffer::readData(data, longest);
    }

private:
    std::atomic<bool> read_{false};
    std::atomic<bool> held_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
};

// Holds the turn of large decodes with a decode on the picture threads until it goes.
class HeldTurn {
public:
    HeldTurn() {
        PictureThreads::pool().start([this] { ShownPicture::decode(picture_, {100, 100}, ShownPicture::Fit::inside, nullptr); });
        const QDeadlineTimer limit(20s);
        while (!picture_.isHeld() && !limit.hasExpired())
            std::this_thread::yield();
    }
    ~HeldTurn() {
        release();
        PictureThreads::pool().waitForDone();
    }

    bool isHeld() const { return picture_.isHeld(); }
    void release() { picture_.release(); }

private:
    HeldLargePicture picture_;
};

// A picture of more pixels than are decoded beside another, decoded as a thumbnail or a pick is.
QImage decodeLarge(bool picked) {
    static const QByteArray large = test::largePng({2100, 2000}, Qt::darkCyan);
    QByteArray bytes = large;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return picked ? ShownPicture::decodePicked(buffer, {2000, 2000}, nullptr)
                  : ShownPicture::decodePhoto(buffer, {96, 96}, ShownPicture::Fit::cover, nullptr);
}

// The thread the caller runs on, as the system names it.
pid_t currentThread() {
    return pid_t(syscall(SYS_gettid));
}

// Whether the thread sleeps in a wait on a lock, as a decode waiting for its turn does.
bool waitsOnALock(pid_t thread) {
    QFile call(QStringLiteral("/proc/self/task/%1/syscall").arg(thread));
    if (!call.open(QIODevice::ReadOnly))
        return false;
    return call.readAll().split(' ').first().trimmed() == QByteArray::number(SYS_futex);
}

bool everyThreadTaken() {
    return test::waitUntil(
        [] { return PictureThreads::pool().activeThreadCount() == PictureThreads::pool().maxThreadCount(); });
}

// A page closed while its thumbnails of large photos are decoded one at a time: those it no longer
// wants are not decoded, neither the ones waiting for a thread nor those waiting for their turn,
// which leave their places at once.
TEST(PictureThreadsTest, PicturesNoLongerWantedAreNotDecodedWhereverTheyWait) {
    HeldTurn turn;
    ASSERT_TRUE(turn.isHeld());
    std::atomic<int> decoded{0};
    std::atomic<int> finished{0};
    std::vector<std::unique_ptr<PictureResponse>> responses;
    // Enough to wait on every thread for the turn, and some for a thread.
    const int thumbnails = PictureThreads::pool().maxThreadCount() + 4;
    for (int thumbnail = 0; thumbnail < thumbnails; ++thumbnail) {
        responses.emplace_back(PictureResponse::start([&decoded] {
            QImage image = decodeLarge(false);
            decoded += image.isNull() ? 0 : 1;
            return image;
        }));
        QObject::connect(responses.back().get(), &QQuickImageResponse::finished, [&finished] { ++finished; });
    }
    ASSERT_TRUE(everyThreadTaken());

    for (const auto& response : responses)
        response->cancel();
    const bool leftAtOnce = test::waitUntil([&] { return finished == thumbnails; });
    turn.release();
    EXPECT_TRUE(test::waitUntil([&] { return finished == thumbnails; }, 60s));
    PictureThreads::pool().waitForDone();
    EXPECT_TRUE(leftAtOnce) << "the thumbnails waited for the turn";
    EXPECT_EQ(decoded, 0);
}

// A photo the user picks is read on threads of its own and takes the next turn of large decodes
// before the thumbnails waiting for theirs, however many those are. Each decode holds the turn once
// it has it: the one holding it is the first that took it.
TEST(PictureThreadsTest, APickGoesBeforeTheThumbnailsWaiting) {
    HeldTurn turn;
    ASSERT_TRUE(turn.isHeld());
    const int thumbnails = PictureThreads::pool().maxThreadCount() + 4;
    std::vector<std::unique_ptr<HeldLargePicture>> shown;
    std::vector<std::unique_ptr<PictureResponse>> responses;
    int finished = 0;
    for (int thumbnail = 0; thumbnail < thumbnails; ++thumbnail) {
        shown.push_back(std::make_unique<HeldLargePicture>());
        responses.emplace_back(PictureResponse::start([&picture = *shown.back()] {
            return ShownPicture::decodePhoto(picture, {96, 96}, ShownPicture::Fit::cover, nullptr);
        }));
        QObject::connect(responses.back().get(), &QQuickImageResponse::finished, [&finished] { ++finished; });
    }
    ASSERT_TRUE(everyThreadTaken());
    HeldLargePicture picked;
    std::atomic<pid_t> pickThread{0};
    PictureThreads::picks().start([&] {
        pickThread = currentThread();
        ShownPicture::decodePicked(picked, {2000, 2000}, nullptr);
    });
    // Read its head, then asleep: waiting for the turn.
    const bool pickWaits =
        test::waitUntil([&] { return picked.isRead() && pickThread != 0 && waitsOnALock(pickThread); });

    turn.release();
    const auto thumbnailHeld = [&] {
        return std::any_of(shown.begin(), shown.end(), [](const auto& picture) { return picture->isHeld(); });
    };
    const bool taken = test::waitUntil([&] { return picked.isHeld() || thumbnailHeld(); }, 60s);
    const bool thumbnailFirst = thumbnailHeld();
    // The thumbnails are no longer wanted: they leave their places rather than be decoded.
    for (const auto& response : responses)
        response->cancel();
    picked.release();
    for (const auto& picture : shown)
        picture->release();
    EXPECT_TRUE(test::waitUntil([&] { return finished == thumbnails; }, 60s));
    PictureThreads::pool().waitForDone();
    PictureThreads::picks().waitForDone();
    ASSERT_TRUE(pickWaits);
    ASSERT_TRUE(taken);
    EXPECT_TRUE(picked.isHeld());
    EXPECT_FALSE(thumbnailFirst) << "a thumbnail took the turn before the pick";
}

TEST(PictureThreadsTest, QuittingLeavesADecodeThatNeverReturnsAfterABoundedWait) {
    HeldPicture held;
    PictureThreads::pool().start([&held] { ShownPicture::decode(held, {100, 100}, ShownPicture::Fit::inside, nullptr); });
    const QDeadlineTimer limit(20s);
    while (!held.isReading() && !limit.hasExpired())
        std::this_thread::yield();
    ASSERT_TRUE(held.isReading());

    auto quitting = std::async(std::launch::async, [] { return PictureThreads::finish(200ms); });
    // Far beyond the bound, so that a busy machine still ends in time.
    const bool ended = quitting.wait_for(20s) == std::future_status::ready;
    held.release();
    EXPECT_TRUE(ended) << "quitting waits for the decode";
    if (ended) {
        EXPECT_FALSE(quitting.get()) << "the decode was left";
    }
    PictureThreads::pool().waitForDone();
}

// A picked photo may take far more memory than a picture shown among many: the next one picked is
// not read before the one picked before it has been decoded.
TEST(PictureThreadsTest, PickedPhotosAreDecodedOneAtATime) {
    HeldPicture first;
    HeldPicture second;
    const auto readingWithin = [](const HeldPicture& photo, std::chrono::milliseconds longest) {
        const QDeadlineTimer limit(longest);
        while (!photo.isReading() && !limit.hasExpired())
            std::this_thread::yield();
        return photo.isReading();
    };
    const auto pick = [](HeldPicture& photo) {
        PictureThreads::pool().start([&photo] { ShownPicture::decodePicked(photo, {100, 100}, nullptr); });
    };
    pick(first);
    ASSERT_TRUE(readingWithin(first, 20s));
    pick(second);
    // Time enough for it to be read, were it not waiting.
    const bool readBeside = readingWithin(second, 500ms);
    first.release();
    const bool readAfter = readingWithin(second, 20s);
    second.release();
    PictureThreads::pool().waitForDone();
    EXPECT_FALSE(readBeside);
    EXPECT_TRUE(readAfter);
}

}  // namespace
