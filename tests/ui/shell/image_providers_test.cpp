/*
 * Checks that exposing the shell to a QML engine registers the "icon" provider, the products
 * provider under its providerName, and one image provider for each of the four record-image kinds.
 * The service locator is reset, then given a platform I/O provider rooted in a temporary folder
 * and a route observer, before exposeShellToQml runs. It is reset again at the end so later tests
 * start with an empty locator.
 */
#include "core/di/service_locator.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/record_image_cache.h"
#include "support/temp_folder.h"
#include "ui/products/available_at_amazon_image_provider.h"
#include "ui/shell/no_empty_route_observer.h"
#include "ui/shell/shell_qml_types.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

namespace {

// How the record images show through a provider is tested with the record store; here, that the
// app's engine has them at all.
TEST(ImageProvidersTest, TheShellEngineHasTheIconsAndEveryRecordImageProvider) {
    test::TempFolder folder;
    auto& locator = ServiceLocator::instance();
    locator.reset();
    // Both path lambdas capture folder by reference, so they are valid only while folder lives;
    // the final reset drops the provider before folder goes out of scope.
    locator.registerSingleton<PlatformIOProvider>(
        std::make_shared<PlatformIOProvider>([&] { return folder.filePath(QStringLiteral("library")); },
                                             [&] { return folder.filePath(QStringLiteral("cache")); }));

    locator.registerSingleton<NoEmptyRouteObserver>(std::make_shared<NoEmptyRouteObserver>());

    QQmlEngine engine;
    exposeShellToQml(engine);
    EXPECT_TRUE(engine.imageProvider(QStringLiteral("icon")));
    EXPECT_TRUE(engine.imageProvider(AvailableAtAmazonImageProvider::providerName));
    // The four kinds are I/O and temporary, each for code objects and for barcode products. Each
    // needs its own provider, and the streamed name says which one is missing when an expectation
    // fails.
    for (const auto provider : {RecordImageCache::IOCodeObject, RecordImageCache::TempCodeObject,
                                RecordImageCache::IOBarcodeProduct, RecordImageCache::TempBarcodeProduct})
        EXPECT_TRUE(engine.imageProvider(RecordImageCache::providerName(provider)))
            << RecordImageCache::providerName(provider).toStdString();
    locator.reset();
}

}  // namespace
