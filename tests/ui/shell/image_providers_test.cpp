#include "core/di/service_locator.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/private_files.h"
#include "infrastructure/storage/record_image_cache.h"
#include "infrastructure/storage/io_image_code_object_repository.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"
#include "ui/shell/shell_qml_types.h"

#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

namespace {

TEST(ImageProvidersTest, TheShellEngineShowsRecordImagesAndIcons) {
    test::TempFolder folder;
    auto& locator = ServiceLocator::instance();
    locator.reset();
    const auto io = std::make_shared<PlatformIOProvider>([&] { return folder.filePath(QStringLiteral("library")); },
                                                         [&] { return folder.filePath(QStringLiteral("cache")); });
    locator.registerSingleton<PlatformIOProvider>(io);
    const Uuid id(QStringLiteral("2c5e6f10-0a1b-11ef-8000-000000000002"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    PrivateFiles::write(IOImageCodeObjectRepository::getPath(*io, id), png);

    QQmlEngine engine;
    exposeShellToQml(engine);
    EXPECT_TRUE(engine.imageProvider(QStringLiteral("icon")));
    for (const auto provider : {RecordImageCache::IOCodeObject, RecordImageCache::TempCodeObject,
                                RecordImageCache::IOBarcodeProduct, RecordImageCache::TempBarcodeProduct})
        EXPECT_TRUE(engine.imageProvider(RecordImageCache::providerName(provider)))
            << RecordImageCache::providerName(provider).toStdString();

    QQmlComponent component(&engine);
    component.setData("import QtQuick\nImage { asynchronous: true }", QUrl());
    std::unique_ptr<QObject> image(component.create());
    ASSERT_TRUE(image) << component.errorString().toStdString();
    image->setProperty("source", RecordImageCache::instance().source(RecordImageCache::IOCodeObject, id.value()));
    ASSERT_TRUE(test::waitUntil([&] { return image->property("status").toInt() == 1; }));  // Image.Ready
    EXPECT_EQ(image->property("sourceSize").toSize(), QSize(40, 30));
    locator.reset();
}

}  // namespace
