/*
 * Checks that the code-image and product-picture widgets fall back to their place-holder when a
 * stored picture is empty or cut short. In that case the picture must not be asked for again, the
 * image cache's generation must not change, and the failure must be logged only once. The fixture
 * points the platform IO provider at a temporary folder and replaces each of the four record image
 * providers in the QML engine with a counting subclass. Each case writes bytes at the path its
 * repository gives for a fresh id, then points the matching widget at that id. It compares the
 * counts and log lines taken before and after.
 */
#include "infrastructure/storage/io_image_barcode_product_repository.h"
#include "infrastructure/storage/io_image_code_object_repository.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/private_files.h"
#include "infrastructure/storage/record_image_cache.h"
#include "infrastructure/storage/record_image_provider.h"
#include "infrastructure/storage/temp_image_barcode_product_repository.h"
#include "infrastructure/storage/temp_image_code_object_repository.h"
#include "support/captured_log.h"
#include "support/large_picture.h"
#include "support/settle.h"
#include "support/temp_folder.h"
#include "widget_gallery.h"

#include <QMutex>
#include <QMutexLocker>

#include <map>

namespace {

// The record image provider of one kind, counting the sources it is asked for.
class CountingProvider : public RecordImageProvider {
public:
    using RecordImageProvider::RecordImageProvider;

    // Counts under the mutex, then hands the request to the base provider, so every request is
    // counted whether it succeeds or not.
    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override {
        {
            const QMutexLocker lock(&mutex_);
            ++asked_;
        }
        return RecordImageProvider::requestImageResponse(id, requestedSize);
    }
    int asked() const {
        const QMutexLocker lock(&mutex_);
        return asked_;
    }

private:
    // Guards asked_ between the engine's calls to requestImageResponse and the test's reads. It is
    // mutable so that the const asked() can lock it.
    mutable QMutex mutex_;
    int asked_ = 0;
};

// The widgets that show a record's stored code image and its product picture, over files in a
// temporary folder, each kind read through a counting provider.
class StoredPictureWidgetsTest : public test::WidgetGallery {
protected:
    StoredPictureWidgetsTest() {
        locator.registerSingleton<PlatformIOProvider>(io);
        // For each of the four kinds, any provider already registered under its name is removed
        // before the counting one is added, so every request for that kind is counted.
        for (const auto kind : {RecordImageCache::IOCodeObject, RecordImageCache::TempCodeObject,
                                RecordImageCache::IOBarcodeProduct, RecordImageCache::TempBarcodeProduct}) {
            const QString name = RecordImageCache::providerName(kind);
            harness.engine().removeImageProvider(name);
            providers[kind] = new CountingProvider(kind, io);
            harness.engine().addImageProvider(name, providers[kind]);
        }
    }

    test::TempFolder folder;
    // Resolves the library and cache folders inside the temporary folder. Because folder is
    // declared before io, it is constructed first and destroyed after io.
    std::shared_ptr<PlatformIOProvider> io = std::make_shared<PlatformIOProvider>(
        [this] { return folder.filePath(QStringLiteral("library")); },
        [this] { return folder.filePath(QStringLiteral("cache")); });
    // Owned by the engine.
    std::map<RecordImageCache::Provider, CountingProvider*> providers;
};

// A stored picture that cannot be shown, empty or cut, shows the place-holder; it is asked for
// once, its source does not change for it, and why it failed is logged once, however often it is
// shown.
TEST_F(StoredPictureWidgetsTest, APictureThatCannotBeShownShowsThePlaceholderAndIsAskedForOnce) {
    // The first 120 bytes of a valid PNG, giving a file whose data is cut short.
    const QByteArray cut = test::largePng({200, 200}, Qt::darkCyan).left(120);
    const struct {
        const char* name;
        RecordImageCache::Provider kind;
        QByteArray bytes;
        const char* cause;
    } cases[] = {
        {"an empty product picture", RecordImageCache::IOBarcodeProduct, {}, "is empty and cannot be loaded"},
        {"a cut product picture", RecordImageCache::IOBarcodeProduct, cut, "cannot be shown"},
        {"an empty product picture in memory", RecordImageCache::TempBarcodeProduct, {}, "is empty and cannot be loaded"},
        {"an empty code image", RecordImageCache::IOCodeObject, {}, "is empty and cannot be loaded"},
        {"a cut code image", RecordImageCache::IOCodeObject, cut, "cannot be shown"},
        {"an empty code image in memory", RecordImageCache::TempCodeObject, {}, "is empty and cannot be loaded"},
    };
    ASSERT_TRUE(show(R"(
        CommonCodeObjectImage { objectName: "codeImage"; size: 156; placeholder: "qr_code" }
        CommonBarcodeProductImage { objectName: "productImage"; x: 200; size: 156 })"));
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const Uuid id = Uuid::generate();
        const bool product =
            each.kind == RecordImageCache::IOBarcodeProduct || each.kind == RecordImageCache::TempBarcodeProduct;
        const bool inMemory = each.kind == RecordImageCache::TempCodeObject || each.kind == RecordImageCache::TempBarcodeProduct;
        QString path;
        switch (each.kind) {
        case RecordImageCache::IOCodeObject: path = IOImageCodeObjectRepository::getPath(*io, id); break;
        case RecordImageCache::TempCodeObject: path = TempImageCodeObjectRepository::getPath(*io, id); break;
        case RecordImageCache::IOBarcodeProduct: path = IOImageBarcodeProductRepository::getPath(*io, id); break;
        case RecordImageCache::TempBarcodeProduct: path = TempImageBarcodeProductRepository::getPath(*io, id); break;
        }
        PrivateFiles::write(path, each.bytes);
        // The count and the generation are taken before the widget is pointed at the id, so each
        // check measures this case alone.
        const int asked = providers[each.kind]->asked();
        const int generation = RecordImageCache::instance().generation();
        test::CapturedLog log;

        QQuickItem* place = item(product ? "productImage" : "codeImage");
        // The product widget holds its image as its first child, while the code widget is the
        // image itself. In both, the place-holder is the last child.
        QQuickItem* image = product ? place->childItems().first() : place;
        QQuickItem* placeholder = place->childItems().last();
        // inMemory is set before the identifier, so the id is resolved with this case's kind.
        place->setProperty("inMemory", inMemory);
        place->setProperty("identifier", id.value());
        ASSERT_TRUE(test::waitUntil([&] {
            return image->property("status").toInt() == 1 && placeholder->isVisible();  // Image.Ready
        }));
        EXPECT_TRUE(place->isVisible());
        // Whatever the window does meanwhile is done before the counts are read.
        test::settle();
        EXPECT_EQ(providers[each.kind]->asked(), asked + 1);
        // A picture that fails to load leaves the cache's generation as it was.
        EXPECT_EQ(RecordImageCache::instance().generation(), generation);
        const QStringList lines = log.messages().filter(QStringLiteral("Tag: ") + id.value());
        // On failure, the first five captured messages are printed to show what was logged
        // instead.
        ASSERT_EQ(lines.size(), 1) << log.messages().mid(0, 5).join('\n').toStdString();
        EXPECT_TRUE(lines.first().contains(QString::fromLatin1(each.cause))) << lines.first().toStdString();

        // Shown again: not logged again, and still not asked for without end.
        place->setProperty("identifier", QString());
        place->setProperty("identifier", id.value());
        ASSERT_TRUE(test::waitUntil([&] { return image->property("status").toInt() == 1 && placeholder->isVisible(); }));
        test::settle();
        EXPECT_EQ(log.messages().filter(QStringLiteral("Tag: ") + id.value()).size(), 1);
        EXPECT_EQ(RecordImageCache::instance().generation(), generation);
        // Cleared so that the widget holds no identifier when the next case begins.
        place->setProperty("identifier", QString());
    }
}

}  // namespace
