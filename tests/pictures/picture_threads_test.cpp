#include "pictures/picture_threads.h"

#include "pictures/shown_picture.h"

#include <QDeadlineTimer>
#include <QIODevice>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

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
