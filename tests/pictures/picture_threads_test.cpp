#include "pictures/picture_threads.h"

#include "pictures/decode_reservation.h"
#include "pictures/picture_response.h"
#include "pictures/shown_picture.h"
#include "support/large_picture.h"
#include "support/wait_for.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QIODevice>
#include <QMutex>
#include <QStringList>
#include <QScopeGuard>
#include <QThreadPool>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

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

// A picture whose bytes past its head stop coming until the test lets them come: a decode of it
// holds the memory reserved for it meanwhile.
class HeldPictureBody : public QBuffer {
public:
    explicit HeldPictureBody(const QByteArray& bytes) {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }

    // Whether its decode has taken its memory and waits for the bytes.
    bool isHeld() const { return held_; }
    void release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        wake_.notify_all();
    }

protected:
    qint64 readData(char* data, qint64 longest) override {
        // Past what a decode reads of a picture's head before its memory is reserved.
        const qint64 holdAt = 600 * 1024;
        if (pos() + longest > holdAt) {
            held_ = true;
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return released_; });
        }
        return QBuffer::readData(data, longest);
    }

private:
    std::atomic<bool> held_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
};

// Holds all the memory that decodes share until it goes: every decode waits its turn meanwhile.
class HeldTurn {
public:
    HeldTurn() : whole_(std::in_place, DecodeReservation::Precedence::shown) {
        whole_->reserve(DecodeReservation::sharedBytes);
    }
    ~HeldTurn() {
        release();
        PictureThreads::pool().waitForDone();
    }

    bool isHeld() const { return whole_.has_value(); }
    void release() { whole_.reset(); }

private:
    std::optional<DecodeReservation> whole_;
};

// An animated WebP whose 100 × 100 frame lies on a canvas of 2400 × 2400, counted at its three
// canvases: about 70 MB, whatever size it is shown at.
QByteArray thumbnailOfACanvas() {
    return test::animatedWebp({2400, 2400}, {100, 100}, Qt::darkCyan);
}
constexpr qint64 thumbnailBytes = 3 * 2400 * 2400 * 4;

// A GIF whose logical screen of 5790 × 5790 holds 100 × 100, counted at about 280 MB: no
// thumbnail fits beside it.
QByteArray costlyPick() {
    return test::gifOnScreen({5790, 5790}, QRect(0, 0, 100, 100), Qt::darkCyan);
}

// A picture decoded as a thumbnail or a pick is, each counted so that the two are never decoded
// side by side.
QImage decodeLarge(bool picked) {
    static const QByteArray thumbnail = thumbnailOfACanvas();
    static const QByteArray pick = costlyPick();
    QByteArray bytes = picked ? pick : thumbnail;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return picked ? ShownPicture::decodePicked(buffer, {2000, 2000}, nullptr)
                  : ShownPicture::decodePhoto(buffer, {96, 96}, ShownPicture::Fit::cover, nullptr);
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

// A thumbnail whose bytes past its head are held back until the test lets them come: held where its
// decode has taken its room.
QByteArray thumbnailHeldPastItsHead() {
    const QByteArray padding = "JUNK" + QByteArray("\x00\x00\x0A\x00", 4) + QByteArray(640 * 1024, '\0');
    QByteArray thumbnail = thumbnailOfACanvas();
    thumbnail.append(padding);
    qToLittleEndian(quint32(thumbnail.size() - 8), thumbnail.data() + 4);
    return thumbnail;
}

// Whether a pick waiting for room ends while the thumbnails' decodes hold theirs: no thumbnail fits
// beside the pick, so a thumbnail that took the room before it would hold it until let come, and
// the pick would not end.
bool pickEndsBeforeAnyThumbnailIsLetCome(const std::atomic<bool>& pickEnded) {
    return test::waitUntil([&] { return pickEnded.load(); }, 60s);
}

// A photo the user picks is read on threads of its own and takes the room that decodes share before
// the thumbnails waiting for it, however many those are.
TEST(PictureThreadsTest, APickGoesBeforeTheThumbnailsWaiting) {
    HeldTurn turn;
    ASSERT_TRUE(turn.isHeld());
    const QByteArray thumbnail = thumbnailHeldPastItsHead();
    std::vector<std::unique_ptr<HeldPictureBody>> shown;
    std::atomic<int> refused{0};
    const int thumbnails = PictureThreads::pool().maxThreadCount() + 4;
    for (int i = 0; i < thumbnails; ++i) {
        shown.push_back(std::make_unique<HeldPictureBody>(thumbnail));
        PictureThreads::pool().start([&refused, picture = shown.back().get()] {
            refused += ShownPicture::decodePhoto(*picture, {96, 96}, ShownPicture::Fit::cover, nullptr).isNull() ? 1 : 0;
        });
    }
    const auto letThumbnailsCome = [&] {
        for (const auto& picture : shown)
            picture->release();
        PictureThreads::pool().waitForDone();
        PictureThreads::picks().waitForDone();
    };
    const auto onFailure = qScopeGuard(letThumbnailsCome);
    ASSERT_TRUE(everyThreadTaken());
    std::atomic<bool> pickEnded{false};
    std::atomic<bool> pickShown{false};
    PictureThreads::picks().start([&] {
        pickShown = !decodeLarge(true).isNull();
        pickEnded = true;
    });
    // In its place in the queue, behind the thumbnails that came before it.
    ASSERT_TRUE(test::waitUntil([] { return DecodeReservation::waiting() == PictureThreads::pool().maxThreadCount() + 1; }));

    turn.release();
    EXPECT_TRUE(pickEndsBeforeAnyThumbnailIsLetCome(pickEnded)) << "a thumbnail took the room before the pick";
    letThumbnailsCome();
    EXPECT_TRUE(pickShown);
    EXPECT_EQ(refused, 0);
}

// However many threads decode, the pictures decoded at once are those whose counted memory fits in
// what all decodes share; the others wait for room, not refused. A pick that comes meanwhile takes
// the room as the decodes under way give it back, before the thumbnails that came before it.
TEST(PictureThreadsTest, DecodesOnManyThreadsShareOneBudgetAndAPickTakesTheRoomFirst) {
    const QByteArray thumbnail = thumbnailHeldPastItsHead();
    std::vector<std::unique_ptr<HeldPictureBody>> pictures;
    QMutex mutex;
    QStringList order;
    // More threads than decodes: only room holds a decode back.
    QThreadPool threads;
    threads.setMaxThreadCount(32);
    const int thumbnails = 16;
    const auto letAllCome = [&] {
        for (const auto& picture : pictures)
            picture->release();
        threads.waitForDone();
        PictureThreads::picks().waitForDone();
    };
    const auto onFailure = qScopeGuard(letAllCome);
    for (int i = 0; i < thumbnails; ++i) {
        pictures.push_back(std::make_unique<HeldPictureBody>(thumbnail));
        threads.start([&, picture = pictures.back().get()] {
            QString error;
            const QImage image = ShownPicture::decodePhoto(*picture, {96, 96}, ShownPicture::Fit::cover, &error);
            const QMutexLocker lock(&mutex);
            order << (image.isNull() ? QStringLiteral("refused: ") + error : QStringLiteral("thumbnail"));
        });
    }
    const auto held = [&] {
        return int(std::count_if(pictures.begin(), pictures.end(), [](const auto& picture) { return picture->isHeld(); }));
    };
    // Each decode either under way, holding its memory, or waiting for room.
    ASSERT_TRUE(test::waitUntil([&] { return held() + DecodeReservation::waiting() == thumbnails; }));
    const int decodedAtOnce = held();
    EXPECT_GT(decodedAtOnce, 0);
    EXPECT_LE(decodedAtOnce * thumbnailBytes, DecodeReservation::sharedBytes) << decodedAtOnce << " decoded at once";

    std::atomic<bool> pickEnded{false};
    std::atomic<bool> pickShown{false};
    PictureThreads::picks().start([&] {
        pickShown = !decodeLarge(true).isNull();
        pickEnded = true;
    });
    ASSERT_TRUE(test::waitUntil([&] { return DecodeReservation::waiting() == thumbnails - decodedAtOnce + 1; }));
    // Only the decodes under way go on; the others stay held once they have their room.
    for (const auto& picture : pictures) {
        if (picture->isHeld())
            picture->release();
    }
    EXPECT_TRUE(pickEndsBeforeAnyThumbnailIsLetCome(pickEnded)) << "a thumbnail took the room before the pick";
    letAllCome();
    EXPECT_TRUE(pickShown);
    EXPECT_EQ(order.count(QStringLiteral("thumbnail")), thumbnails) << order.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(DecodeReservation::reservedBytes(), 0);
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
