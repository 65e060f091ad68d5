/*
 * Checks how the service locator, once filled by initServiceLocator, hands out storage
 * repositories. The default and the named in-memory scan record repositories each return the same
 * instance on every request and are distinct from each other. The create repository is shared as
 * well, while the in-memory barcode product repository is built anew on each request.
 */
#include "core/di/configure_dependencies.h"
#include "domain/storage/create_record_repository.h"
#include "domain/storage/scan_record_repository.h"
#include "infrastructure/storage/in_memory_barcode_product_repository.h"
#include "infrastructure/storage/in_memory_scan_record_repository.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

TEST(StorageRegistrationsTest, StoredAndMemoryRepositoriesAreSeparateSingletonsAndMemoryProductsAreNewEachTime) {
    auto& locator = ServiceLocator::instance();
    // The locator is one instance for the whole process, so it is reset before and after the test;
    // registrations from other tests then neither affect this one nor outlive it.
    locator.reset();
    test::waitFor(initServiceLocator(locator));

    const auto stored = locator.get<ScanRecordRepository>();
    const auto memory = locator.get<ScanRecordRepository>(QStringLiteral("inMemoryScanRecordRepository"));
    EXPECT_EQ(locator.get<ScanRecordRepository>(), stored);
    EXPECT_EQ(locator.get<ScanRecordRepository>(QStringLiteral("inMemoryScanRecordRepository")), memory);
    EXPECT_NE(stored, memory);
    EXPECT_TRUE(std::dynamic_pointer_cast<InMemoryScanRecordRepository>(memory));
    EXPECT_EQ(locator.get<CreateRecordRepository>(), locator.get<CreateRecordRepository>());
    EXPECT_NE(locator.get<InMemoryBarcodeProductRepository>(), locator.get<InMemoryBarcodeProductRepository>());
    locator.reset();
}

}  // namespace
