/*
 * Tests how record images live as files and how they reach QML. A save takes over a temporary
 * image or removes a picture file. RecordImageCache gives each image a source URL that changes
 * with every file change. RecordImageProvider loads the file behind a source, or reports why it
 * cannot, and bounds the decoded size. Decodes wait for shared memory on the picture threads.
 * PrivateFiles and PlatformIOProvider are tested last. The fixture's RecordStore supplies `io`,
 * `creations` and `scans` over a temporary folder. Tests that rewrite a file evict its cache entry
 * first, so that the next load reads the file again.
 */
#include "core/di/service_locator.h"
#include "infrastructure/storage/file_access_exception.h"
#include "infrastructure/storage/io_image_barcode_product_repository.h"
#include "infrastructure/storage/io_image_code_object_repository.h"
#include "infrastructure/storage/private_files.h"
#include "infrastructure/storage/record_image_cache.h"
#include "infrastructure/storage/record_image_provider.h"
#include "infrastructure/storage/temp_image_barcode_product_repository.h"
#include "infrastructure/storage/temp_image_code_object_repository.h"
#include "record_store.h"
#include "sample_records.h"
#include "support/captured_log.h"
#include "support/large_picture.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"
#include "pictures/decode_reservation.h"
#include "pictures/picture_threads.h"
#include "pictures/shown_picture.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextureFactory>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

namespace {

// Gives the message of the FileAccessException thrown by the load, or an empty string when the
// load succeeds; any other exception passes through.
QString loadFailure(RecordImageCache::Provider provider, PlatformIOProvider& io, const Uuid& id) {
    try {
        RecordImageProvider::load(provider, io, id);
    } catch (const FileAccessException& error) {
        return error.message();
    }
    return {};
}

class RecordImageFilesTest : public testing::Test {
protected:
    // One test registers this store's io as a service-locator singleton; resetting keeps it out of
    // later tests.
    ~RecordImageFilesTest() override { ServiceLocator::instance().reset(); }

    test::TempFolder folder;
    test::RecordStore store{folder.path()};
    const Uuid id{QStringLiteral("2c5e6f10-0a1b-11ef-8000-000000000001")};
};

TEST_F(RecordImageFilesTest, AStoredRecordTakesOverItsTemporaryImageWithoutRendering) {
    const QString temporary = TempImageCodeObjectRepository::getPath(*store.io, id);
    PrivateFiles::write(temporary, QByteArray("kept in memory before"));
    test::waitFor(store.creations->save(test::textCode(id.value())));

    const QString persistent = IOImageCodeObjectRepository::getPath(*store.io, id);
    EXPECT_EQ(persistent, folder.filePath(QStringLiteral("library/code_objects/%1.png").arg(id.value())));
    EXPECT_EQ(PrivateFiles::read(persistent), QByteArray("kept in memory before"));
    // The temporary file is copied, not moved: it is still there after the save.
    EXPECT_TRUE(PrivateFiles::exists(temporary));
    // Masks only group read and other read/write; none of them may be set.
    EXPECT_EQ(QFileInfo(persistent).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
}

// A code that cannot be drawn has no picture file, not even an older one of the same record, and
// its image is known to be missing before any provider is asked for it.
TEST_F(RecordImageFilesTest, ACodeThatCannotBeDrawnHasNoPictureFile) {
    const QString path = IOImageCodeObjectRepository::getPath(*store.io, id);
    PrivateFiles::write(path, QByteArray("an older picture"));
    // An unknown barcode type with value "123" cannot be drawn, so the save removes the older
    // picture instead of leaving it.
    test::waitFor(store.scans->save(test::barcode(id.value(), nullptr, BarcodeType::unknown, QStringLiteral("123"))));
    EXPECT_FALSE(PrivateFiles::exists(path));
    // The cache and the provider are asked only after the store's io is registered.
    ServiceLocator::instance().registerSingleton<PlatformIOProvider>(store.io);
    EXPECT_FALSE(RecordImageCache::instance().isStored(RecordImageCache::IOCodeObject, id.value()));
    EXPECT_FALSE(loadFailure(RecordImageCache::IOCodeObject, *store.io, id).isEmpty());

    // A valid EAN-8 value can be drawn, so the record's image becomes stored; deleting the record
    // removes it again.
    test::waitFor(store.scans->save(test::barcode(id.value(), nullptr, BarcodeType::ean8, QStringLiteral("96385074"))));
    EXPECT_TRUE(RecordImageCache::instance().isStored(RecordImageCache::IOCodeObject, id.value()));
    test::waitFor(store.scans->deleteById(id));
    EXPECT_FALSE(PrivateFiles::exists(path));
}

TEST_F(RecordImageFilesTest, EveryChangeOfAnImageFileGivesItsSourceANewRevision) {
    auto& cache = RecordImageCache::instance();
    const QUrl before = cache.source(RecordImageCache::IOCodeObject, id.value());
    EXPECT_EQ(before.scheme(), QStringLiteral("image"));
    EXPECT_EQ(before.host(), QStringLiteral("iocodeobjectprovider"));
    // The generation must rise with the save below.
    const int generation = cache.generation();

    test::waitFor(store.creations->save(test::textCode(id.value())));
    const QUrl saved = cache.source(RecordImageCache::IOCodeObject, id.value());
    EXPECT_NE(saved, before);
    EXPECT_GT(cache.generation(), generation);
    // With no change in between, asking twice gives the same source, so sources are stable until a
    // file changes.
    EXPECT_EQ(cache.source(RecordImageCache::TempCodeObject, id.value()),
              cache.source(RecordImageCache::TempCodeObject, id.value()));

    test::waitFor(store.creations->deleteById(id));
    EXPECT_NE(cache.source(RecordImageCache::IOCodeObject, id.value()), saved);
}

TEST_F(RecordImageFilesTest, ProvidersFindTheirFileOrNameTheIdentifierThatIsNotGenerated) {
    // The barcode-product providers also name a CodeObject in this message.
    const QString notGenerated = QStringLiteral("CodeObject with id %1 is not generated").arg(id.value());
    EXPECT_EQ(loadFailure(RecordImageCache::IOBarcodeProduct, *store.io, id), notGenerated);
    EXPECT_EQ(loadFailure(RecordImageCache::TempCodeObject, *store.io, id), notGenerated);

    test::waitFor(store.scans->save(test::barcode(id.value(), nullptr, BarcodeType::ean8, QStringLiteral("96385074"))));
    const QString codeImage = IOImageCodeObjectRepository::getPath(*store.io, id);
    // Without a product picture, the persistent product provider falls back to the record's drawn
    // code image, which loads at 424 × 220.
    EXPECT_EQ(RecordImageProvider::getPath(RecordImageCache::IOBarcodeProduct, *store.io, id), codeImage);
    EXPECT_EQ(RecordImageProvider::load(RecordImageCache::IOBarcodeProduct, *store.io, id).size(), QSize(424, 220));

    const QString picture = IOImageBarcodeProductRepository::getPath(*store.io, id);
    // Once a product picture exists, even an empty one, it is chosen over the code image.
    PrivateFiles::write(picture, QByteArray());
    EXPECT_EQ(RecordImageProvider::getPath(RecordImageCache::IOBarcodeProduct, *store.io, id), picture);
    const QUrl before = RecordImageCache::instance().source(RecordImageCache::IOBarcodeProduct, id.value());
    EXPECT_EQ(loadFailure(RecordImageCache::IOBarcodeProduct, *store.io, id),
              QStringLiteral("File: '%1' is empty and cannot be loaded as an image.").arg(picture));
    // Its source stays: a new one would be asked for again, and fail again, without end.
    EXPECT_EQ(RecordImageCache::instance().source(RecordImageCache::IOBarcodeProduct, id.value()), before);
    // The temporary product provider has no such fallback to the persistent code image.
    EXPECT_EQ(loadFailure(RecordImageCache::TempBarcodeProduct, *store.io, id), notGenerated);
}

TEST_F(RecordImageFilesTest, QmlShowsARecordImageThroughItsProvider) {
    test::waitFor(store.creations->save(test::textCode(id.value())));
    QQmlEngine engine;
    RecordImageProvider::install(engine, store.io);
    QQmlComponent component(&engine);
    // An asynchronous Image makes QML go through the provider's image responses; status 1 is
    // Image.Ready.
    component.setData("import QtQuick\nImage { asynchronous: true }", QUrl());
    std::unique_ptr<QObject> image(component.create());
    ASSERT_TRUE(image) << component.errorString().toStdString();

    image->setProperty("source", RecordImageCache::instance().source(RecordImageCache::IOCodeObject, id.value()));
    ASSERT_TRUE(test::waitUntil([&] { return image->property("status").toInt() == 1; }));  // Image.Ready
    EXPECT_EQ(image->property("sourceSize").toSize(), QSize(400, 400));

    // No file: an empty image, which the places that show it answer with their place-holder.
    image->setProperty("source", RecordImageCache::instance().source(RecordImageCache::TempCodeObject, id.value()));
    // Status stays Ready across the change of source, so only the width falling to 0 shows that
    // the new load has ended.
    ASSERT_TRUE(test::waitUntil([&] { return image->property("implicitWidth").toInt() == 0; }));
    EXPECT_EQ(image->property("status").toInt(), 1);
}

// A file that cannot be shown comes back as an empty image, not as an error that QML would print
// for every image item that asks; its cause is logged once however often and at whatever size it
// is asked for, and again once the file has changed.
TEST_F(RecordImageFilesTest, APictureThatCannotBeShownComesBackEmptyAndIsLoggedOnce) {
    const QString path = IOImageBarcodeProductRepository::getPath(*store.io, id);
    // The first 120 bytes of a PNG give a cut-off file that cannot be decoded.
    PrivateFiles::write(path, test::largePng({200, 200}, Qt::darkCyan).left(120));
    RecordImageCache::instance().evict(RecordImageCache::IOBarcodeProduct, id);
    QQmlEngine engine;
    RecordImageProvider::install(engine, store.io);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nImage { asynchronous: true }", QUrl());
    const auto showAtSizes = [&] {
        std::vector<std::unique_ptr<QObject>> images;
        // 32 × 32 is asked twice within a round, so a repeat at the same size must not log again
        // either.
        for (const QSize size : {QSize(32, 32), QSize(156, 156), QSize(32, 32)}) {
            images.emplace_back(component.create());
            images.back()->setProperty("sourceSize", size);
            images.back()->setProperty("source",
                                       RecordImageCache::instance().source(RecordImageCache::IOBarcodeProduct, id.value()));
        }
        for (const auto& image : images) {
            ASSERT_TRUE(test::waitUntil([&] { return image->property("status").toInt() == 1; }));  // Image.Ready
            EXPECT_EQ(image->property("implicitWidth").toInt(), 0);
        }
    };
    test::CapturedLog log;
    showAtSizes();
    showAtSizes();
    // Two rounds of three requests each give exactly one message.
    ASSERT_EQ(log.messages().size(), 1) << log.messages().join('\n').toStdString();
    EXPECT_TRUE(log.messages().first().contains(QStringLiteral("Tag: ") + id.value()));
    EXPECT_TRUE(log.messages().first().contains(QStringLiteral("cannot be shown: not a picture")))
        << log.messages().first().toStdString();

    // Twelve bytes that are not a picture are a changed file; after eviction its failure is logged
    // once more, two messages in all.
    PrivateFiles::write(path, QByteArray(12, '\x08'));
    RecordImageCache::instance().evict(RecordImageCache::IOBarcodeProduct, id);
    showAtSizes();
    EXPECT_EQ(log.messages().size(), 2) << log.messages().join('\n').toStdString();
}

// Decodes wait for room in the memory they share; those that wait hold threads of the pictures'
// own, never one of the global pool, on which camera frames are read. Told by the threads the
// decodes ran on, whatever else uses the global pool meanwhile.
TEST_F(RecordImageFilesTest, DecodesWaitingForRoomHoldNoThreadOfTheGlobalPool) {
    PrivateFiles::write(IOImageBarcodeProductRepository::getPath(*store.io, id),
                        test::largePng({2100, 2100}, Qt::darkCyan));
    // One reservation at shown precedence takes every shared byte, so each decode below has to
    // wait for room.
    std::optional<DecodeReservation> whole(std::in_place, DecodeReservation::Precedence::shown);
    whole->reserve(DecodeReservation::sharedBytes);
    RecordImageProvider provider(RecordImageCache::IOBarcodeProduct, store.io);
    // More requests than the global pool has threads: if waiting decodes held global threads, that
    // pool would be full.
    const int count = QThreadPool::globalInstance()->maxThreadCount() + 2;
    std::vector<std::unique_ptr<QQuickImageResponse>> responses;
    QMutex mutex;
    QList<QThread*> decodedOn;
    for (int i = 0; i < count; ++i) {
        // Each request asks for its own size, 32 + i square, so the last texture can be matched to
        // its request.
        responses.emplace_back(provider.requestImageResponse(id.value() + QStringLiteral("/0"), QSize(32 + i, 32 + i)));
        // On the thread that decoded.
        QObject::connect(
            responses.back().get(), &QQuickImageResponse::finished, responses.back().get(),
            [&] {
                const QMutexLocker lock(&mutex);
                decodedOn << QThread::currentThread();
            },
            Qt::DirectConnection);
    }
    // Waits until every picture thread, or every request if there are fewer, is waiting. The
    // reservation is dropped before the assertion, so a failure does not leave the decodes
    // blocked.
    const bool waited = test::waitUntil(
        [&] { return DecodeReservation::waiting() == std::min(count, PictureThreads::pool().maxThreadCount()); });
    whole.reset();
    ASSERT_TRUE(waited);
    ASSERT_TRUE(test::waitUntil([&] {
        const QMutexLocker lock(&mutex);
        return decodedOn.size() == count;
    }, std::chrono::seconds(60)));
    for (QThread* thread : std::as_const(decodedOn)) {
        EXPECT_TRUE(PictureThreads::pool().contains(thread));
        EXPECT_FALSE(QThreadPool::globalInstance()->contains(thread));
    }
    // The last request asked for 32 + count − 1 square, and its texture must have exactly that
    // size.
    std::unique_ptr<QQuickTextureFactory> texture(responses.back()->textureFactory());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->textureSize(), QSize(32 + count - 1, 32 + count - 1));
}

// As the app quits, the decodes not begun are called off and those under way end before the
// engine goes, whose image responses they hand their pictures to.
TEST_F(RecordImageFilesTest, QuittingCallsOffTheDecodesNotBegunAndWaitsForThoseUnderWay) {
    PrivateFiles::write(IOImageBarcodeProductRepository::getPath(*store.io, id), test::largePng({300, 300}, Qt::darkCyan));
    // Counts the requests, and for each finished response whether it carried a non-empty texture
    // (decoded) or not (called off).
    struct WatchedProvider : RecordImageProvider {
        using RecordImageProvider::RecordImageProvider;
        QQuickImageResponse* requestImageResponse(const QString& source, const QSize& size) override {
            QQuickImageResponse* response = RecordImageProvider::requestImageResponse(source, size);
            QObject::connect(
                response, &QQuickImageResponse::finished, response,
                [this, response] {
                    std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
                    (texture && !texture->textureSize().isEmpty() ? decoded : calledOff)++;
                },
                Qt::DirectConnection);
            ++requested;
            return response;
        }
        std::atomic<int> requested{0};
        std::atomic<int> decoded{0};
        std::atomic<int> calledOff{0};
    };
    auto engine = std::make_unique<QQmlEngine>();
    // A raw pointer, because the engine takes ownership of a provider added to it.
    auto* provider = new WatchedProvider(RecordImageCache::IOBarcodeProduct, store.io);
    engine->addImageProvider(RecordImageCache::providerName(RecordImageCache::IOBarcodeProduct), provider);

    // Every picture thread busy with a decode under way, held until the quit has begun.
    const int threads = PictureThreads::pool().maxThreadCount();
    QSemaphore begun;
    QSemaphore held;
    std::atomic<int> ended{0};
    // Every picture thread gets a task that blocks on `held`, so the image's decode stays queued
    // and never begins.
    for (int i = 0; i < threads; ++i)
        PictureThreads::pool().start([&] {
            begun.release();
            held.acquire();
            ++ended;
        });
    // Waits until all the tasks are running, so none of them is still queued when the quit begins.
    begun.acquire(threads);
    QQmlComponent component(engine.get());
    component.setData("import QtQuick\nImage { asynchronous: true }", QUrl());
    std::unique_ptr<QObject> image(component.create());
    ASSERT_TRUE(image) << component.errorString().toStdString();
    image->setProperty("source", RecordImageCache::instance().source(RecordImageCache::IOBarcodeProduct, id.value()));
    ASSERT_TRUE(test::waitUntil([&] { return provider->requested == 1; }));

    // Lets the blocked tasks go only once finish has begun, and 100 ms later still, so finish must
    // wait for them.
    std::thread quitting([&] {
        while (!PictureThreads::finishing())
            std::this_thread::yield();
        // Held a while longer, so that a quit that did not wait would be seen going on.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        held.release(threads);
    });
    PictureThreads::finish();
    // finish returned only after every task under way had ended.
    EXPECT_EQ(ended, threads);
    quitting.join();
    // The queued decode was called off: its one response finished without a texture.
    EXPECT_EQ(provider->calledOff, 1);
    EXPECT_EQ(provider->decoded, 0);
    // The image goes before the engine, and the pool is drained last.
    image.reset();
    engine.reset();
    PictureThreads::pool().waitForDone();
}

TEST_F(RecordImageFilesTest, StoredPicturesAreDecodedNoLargerThanShownAndHugeOnesAreRefused) {
    // Each picture is fitted inside the shown size with its aspect kept, and never enlarged. For
    // 5600 × 2800 shown at 390 × 156, the scales are 390/5600 ≈ 0.070 and 156/2800 ≈ 0.056; the
    // smaller wins, giving 312 × 156. For 300 × 200, the scales 1.3 and 0.78 give 234 × 156. 120 ×
    // 80 already fits, so it stays 120 × 80.
    const struct {
        QSize picture;
        // Unset when the image asks for no size.
        QSize shown;
        // Empty when the picture is refused.
        QSize decoded;
    } cases[] = {
        {{5600, 5600}, {32, 32}, {32, 32}},
        {{5600, 2800}, {390, 156}, {312, 156}},
        {{300, 200}, {390, 156}, {234, 156}},
        {{120, 80}, {390, 156}, {120, 80}},
        // No shown size: the bound of any picture.
        {{5600, 5600}, {}, {2048, 2048}},
        // More pixels than any picture from outside may have: refused from the header.
        {{9000, 9000}, {32, 32}, {0, 0}},
    };
    QQmlEngine engine;
    RecordImageProvider::install(engine, store.io);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nImage { asynchronous: true }", QUrl());
    for (const auto& each : cases) {
        PrivateFiles::write(IOImageBarcodeProductRepository::getPath(*store.io, id),
                            test::largePng(each.picture, Qt::darkCyan));
        // Each case rewrites the same file, so the cache entry is evicted to make the new picture
        // load.
        RecordImageCache::instance().evict(RecordImageCache::IOBarcodeProduct, id);
        std::unique_ptr<QObject> image(component.create());
        ASSERT_TRUE(image) << component.errorString().toStdString();
        if (each.shown.isValid())
            image->setProperty("sourceSize", each.shown);
        image->setProperty("source", RecordImageCache::instance().source(RecordImageCache::IOBarcodeProduct, id.value()));
        // A refused picture comes as an empty image.
        ASSERT_TRUE(test::waitUntil([&] { return image->property("status").toInt() == 1; }, std::chrono::seconds(20)))
            << each.picture.width();
        EXPECT_EQ(QSize(image->property("implicitWidth").toInt(), image->property("implicitHeight").toInt()), each.decoded)
            << each.picture.width() << " × " << each.picture.height();
    }
}

// The second pass runs after the whole library folder was removed, so write must create the folder
// again. Files must be 0600, the folder 0700, and no other file, hidden or not, may be left beside
// a.png.
TEST(PrivateFilesTest, WritesReplaceOwnerOnlyFilesAndSetTheirFolderUpAgainWhenItWasRemoved) {
    test::TempFolder folder;
    const QString images = folder.filePath(QStringLiteral("library/code_objects"));
    const auto permissions = [](const QString& path) {
        return QFileInfo(path).permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                                QFile::WriteOther | QFile::ExeOther);
    };
    for (int pass = 0; pass < 2; ++pass) {
        PrivateFiles::write(images + QStringLiteral("/a.png"), QByteArray("first"));
        PrivateFiles::write(images + QStringLiteral("/a.png"), QByteArray("second"));
        EXPECT_EQ(PrivateFiles::read(images + QStringLiteral("/a.png")), QByteArray("second"));
        EXPECT_EQ(permissions(images + QStringLiteral("/a.png")), QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_EQ(permissions(images), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(QDir(images).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.png")});
        ASSERT_TRUE(QDir(folder.filePath(QStringLiteral("library"))).removeRecursively());
    }
}

TEST(PlatformIOProviderTest, EachFolderIsLookedUpOnce) {
    int lookups = 0;
    PlatformIOProvider io([&] { return QStringLiteral("/persistent/%1").arg(++lookups); },
                          [] { return QStringLiteral("/temporary"); });
    EXPECT_EQ(io.path(), QStringLiteral("/persistent/1"));
    // The persistent folder is looked up once and then kept: the counter stays at 1.
    EXPECT_EQ(io.path(), QStringLiteral("/persistent/1"));
    EXPECT_EQ(io.cachedPath(), QStringLiteral("/temporary"));
    EXPECT_EQ(lookups, 1);
    // An identifier that climbs out of the folder with "../" is refused.
    EXPECT_THROW(IOImageCodeObjectRepository::getPath(io, Uuid(QStringLiteral("../escape"))), FileAccessException);
}

TEST_F(RecordImageFilesTest, AChangedProductIdentifierRenamesOnlyThePicturesThatExist) {
    const Uuid scanned(QStringLiteral("new-scan"));
    PrivateFiles::write(TempImageBarcodeProductRepository::getPath(*store.io, scanned), QByteArray("picture"));
    // Moves the temporary picture from `scanned` to `id`; there is no persistent picture of
    // `scanned`, so none is made for `id`.
    IOImageBarcodeProductRepository::changeBarcodeProductId(*store.io, id, scanned);
    EXPECT_EQ(PrivateFiles::read(TempImageBarcodeProductRepository::getPath(*store.io, id)), QByteArray("picture"));
    EXPECT_FALSE(TempImageBarcodeProductRepository::isGenerated(*store.io, scanned));
    EXPECT_FALSE(IOImageBarcodeProductRepository::isGenerated(*store.io, id));

    // An identifier with no pictures at all is renamed without error.
    EXPECT_NO_THROW(
        IOImageBarcodeProductRepository::changeBarcodeProductId(*store.io, scanned, Uuid(QStringLiteral("none"))));
}

}  // namespace
