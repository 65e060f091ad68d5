#pragma once

#include "infrastructure/creation/device_create_code_object_image_service.h"
#include "infrastructure/storage/box_barcode_product_repository.h"
#include "infrastructure/storage/box_create_record_repository.h"
#include "infrastructure/storage/box_provider.h"
#include "infrastructure/storage/box_scan_record_repository.h"
#include "infrastructure/storage/code_object_from_box_factory.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/product_from_box_factory.h"
#include "support/settle.h"

#include <memory>

namespace test {

// The real record store and its repositories over one folder, as a fresh process would build
// them: boxes in "store", persistent images in "library", temporary images in "cache".
struct RecordStore {
    explicit RecordStore(const QString& folder)
        : provider(std::make_shared<BoxProvider>(folder + QStringLiteral("/store"))),
          io(std::make_shared<PlatformIOProvider>([folder] { return folder + QStringLiteral("/library"); },
                                                  [folder] { return folder + QStringLiteral("/cache"); })),
          renderer(std::make_shared<DeviceCreateCodeObjectImageService>()),
          codeFactory(std::make_shared<CodeObjectFromBoxFactory>()),
          products(
              std::make_shared<BoxBarcodeProductRepository>(provider, std::make_shared<ProductFromBoxFactory>(), io)),
          scans(std::make_shared<BoxScanRecordRepository>(provider, codeFactory, products, io, renderer)),
          creations(std::make_shared<BoxCreateRecordRepository>(provider, codeFactory, io, renderer)) {}
    // A save started and not awaited goes on rendering its image after a test has seen what it waited for.
    ~RecordStore() { finishBackgroundWork(); }
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    std::shared_ptr<BoxProvider> provider;
    std::shared_ptr<PlatformIOProvider> io;
    std::shared_ptr<DeviceCreateCodeObjectImageService> renderer;
    std::shared_ptr<CodeObjectFromBoxFactory> codeFactory;
    std::shared_ptr<BoxBarcodeProductRepository> products;
    std::shared_ptr<BoxScanRecordRepository> scans;
    std::shared_ptr<BoxCreateRecordRepository> creations;
};

}  // namespace test
