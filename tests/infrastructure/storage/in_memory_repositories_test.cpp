/*
 * Tests the in-memory scan record repository together with its in-memory product repository, both
 * over files in a temporary folder reached through a PlatformIOProvider. Each test saves records
 * through `scans`, blocks on each returned result with waitFor, and then checks reads, deletes and
 * the temporary image files left on disk. `scans` is handed the same `io` and `products` that the
 * tests inspect, so the product checks and the static image helpers see what the scan repository
 * did.
 */
#include "fakes/fake_clock.h"
#include "infrastructure/creation/device_create_code_object_image_service.h"
#include "infrastructure/storage/in_memory_barcode_product_repository.h"
#include "infrastructure/storage/in_memory_scan_record_repository.h"
#include "infrastructure/storage/private_files.h"
#include "infrastructure/storage/temp_image_barcode_product_repository.h"
#include "infrastructure/storage/temp_image_code_object_repository.h"
#include "sample_records.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

class InMemoryRepositoriesTest : public testing::Test {
protected:
    test::TempFolder folder;
    // The folders are given as lambdas over `folder`, so `folder` must be declared, and therefore
    // built, before this member.
    std::shared_ptr<PlatformIOProvider> io =
        std::make_shared<PlatformIOProvider>([this] { return folder.filePath(QStringLiteral("library")); },
                                             [this] { return folder.filePath(QStringLiteral("cache")); });
    std::shared_ptr<InMemoryBarcodeProductRepository> products = std::make_shared<InMemoryBarcodeProductRepository>(io);
    InMemoryScanRecordRepository scans{io, std::make_shared<DeviceCreateCodeObjectImageService>(), products};
};

TEST_F(InMemoryRepositoriesTest, SavingAnIdentifierAgainReplacesItsRecord) {
    // The fake clock makes lastUpdateDate compare equal to a fixed time.
    test::ScopedFakeClock clock(DateTime::local(2026, 1, 1));
    test::waitFor(
        scans.save(std::make_shared<TextCode>(test::storedCommon(QStringLiteral("a")), QStringLiteral("first"))));
    test::waitFor(
        scans.save(std::make_shared<TextCode>(test::storedCommon(QStringLiteral("b")), QStringLiteral("other"))));
    // The checks below show that saving "a" again with true as the second argument replaces its
    // record: there are still two records, and "a" keeps its first place with the new message.
    test::waitFor(scans.save(
        std::make_shared<TextCode>(test::storedCommon(QStringLiteral("a")), QStringLiteral("second")), true));

    const auto all = test::waitFor(scans.readAll());
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0]->id().value(), QStringLiteral("a"));
    EXPECT_EQ(all[0]->lastUpdateDate(), DateTime::local(2026, 1, 1));
    EXPECT_EQ(all[0]->message(), QStringLiteral("second"));
    // A saved text record gets a generated temporary image.
    EXPECT_TRUE(TempImageCodeObjectRepository::isGenerated(*io, Uuid(QStringLiteral("b"))));
    EXPECT_THROW(test::waitFor(scans.read(Uuid(QStringLiteral("none")))),
                 ScanRecordRepository::CodeObjectNotFoundException);
}

TEST_F(InMemoryRepositoriesTest, ABarcodeReadsBackWithItsProductAndLeavesNoImagesWhenAllIsDeleted) {
    const Uuid id(QStringLiteral("id-food"));
    // The product picture exists before any save, so the deleteAll below must also remove a
    // picture the repository never wrote.
    PrivateFiles::write(TempImageBarcodeProductRepository::getPath(*io, id), QByteArray("picture"));
    const auto code = test::barcode(id.value(), test::foodProduct(id.value()));
    test::waitFor(scans.save(code));
    test::waitFor(scans.save(test::textCode(QStringLiteral("t"))));

    EXPECT_EQ(*test::waitFor(scans.read(id)), *code);
    EXPECT_TRUE(test::waitFor(products->exists(id)));

    test::waitFor(scans.deleteAll());
    EXPECT_TRUE(test::waitFor(scans.readAll()).isEmpty());
    EXPECT_FALSE(test::waitFor(products->exists(id)));
    EXPECT_FALSE(TempImageBarcodeProductRepository::isGenerated(*io, id));
    EXPECT_FALSE(TempImageCodeObjectRepository::isGenerated(*io, id));
    EXPECT_FALSE(TempImageCodeObjectRepository::isGenerated(*io, Uuid(QStringLiteral("t"))));
}

TEST_F(InMemoryRepositoriesTest, DeletingARecordRemovesItsProductAndImage) {
    const Uuid id(QStringLiteral("id-food"));
    test::waitFor(scans.save(
        test::barcode(id.value(), test::foodProduct(id.value()), BarcodeType::ean8, QStringLiteral("96385074"))));
    test::waitFor(scans.deleteById(id));
    EXPECT_THROW(test::waitFor(scans.read(id)), ScanRecordRepository::CodeObjectNotFoundException);
    EXPECT_THROW(test::waitFor(products->read(id)), IBarcodeProductRepository::ProductNotFoundException);
    EXPECT_FALSE(TempImageCodeObjectRepository::isGenerated(*io, id));
    // Deleting an identifier that is already gone does not throw.
    EXPECT_NO_THROW(test::waitFor(scans.deleteById(id)));
}

}  // namespace
