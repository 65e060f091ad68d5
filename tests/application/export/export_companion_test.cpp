/*
 * Checks ExportCompanion, which is given selection keys, reads each record from the scan, creation
 * or memory store named by the key's source, and passes them to an export service that shares the
 * result. The share sheet is a test fake recording each request and the file contents by name, and
 * the records live in a store under a temporary folder. The tests cover key order, a missing
 * record, the CSV header's locale, the memory store and a caller that is gone.
 */
#include "application/export/export_companion.h"
#include "domain/codes/text_code.h"
#include "fakes/reading_share_sheet.h"
#include "fakes/recording_error_log.h"
#include "infrastructure/export/device_in_memory_export_service.h"
#include "infrastructure/export/device_io_export_service.h"
#include "infrastructure/sharing/device_share_app_service.h"
#include "infrastructure/storage/in_memory_barcode_product_repository.h"
#include "infrastructure/storage/in_memory_scan_record_repository.h"
#include "infrastructure/storage/record_store.h"
#include "resources/l10n/s.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

// A QR text code with the given id and content; the fixed dates keep exports independent of the
// clock.
std::shared_ptr<const CodeObject> text(const QString& id, const QString& content) {
    const DateTime created = DateTime::local(2026, 3, 1, 9);
    return std::make_shared<TextCode>(
        CodeObjectCommon{
            .id = Uuid(id), .encodingType = EncodingType::qr, .creationDate = created, .lastUpdateDate = created},
        content);
}

class ExportCompanionTest : public ::testing::Test {
protected:
    // Both load English US so a test that switches locale, as the CSV header test does, leaves no
    // other test in German.
    void SetUp() override { test::waitFor(S::load(LocaleId{QStringLiteral("en"), {}, QStringLiteral("US")})); }
    void TearDown() override { test::waitFor(S::load(LocaleId{QStringLiteral("en"), {}, QStringLiteral("US")})); }

    // A companion over the device IO export service that reads from the store's scan and creation
    // repositories.
    ExportCompanion stored() {
        return ExportCompanion(std::make_shared<DeviceIOExportService>(share, store.io, store.renderer, errorLog),
                               store.scans, store.creations);
    }

    // Ids match those the tests save, and the source selects the store read.
    const SelectionKey scannedKey{Uuid(QStringLiteral("s")), CodeObjectDataSource::scanned};
    const SelectionKey createdKey{Uuid(QStringLiteral("c")), CodeObjectDataSource::created};

    test::TempFolder folder;
    test::RecordStore store{folder.path()};
    std::shared_ptr<test::ReadingShareSheet> sheet = std::make_shared<test::ReadingShareSheet>();
    std::shared_ptr<DeviceShareAppService> share = std::make_shared<DeviceShareAppService>(sheet);
    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    // The anchor lives as long as the fixture; clearing context stands for a caller that has gone.
    QQuickItem anchor;
    QPointer<QQuickItem> context{&anchor};
};

// Records come out in key order, not store order: created first, joined by a blank line.
TEST_F(ExportCompanionTest, RecordsAreReadFromTheirStoresInKeyOrder) {
    test::waitFor(store.scans->save(text(QStringLiteral("s"), QStringLiteral("scanned"))));
    test::waitFor(store.creations->save(text(QStringLiteral("c"), QStringLiteral("created"))));
    auto companion = stored();
    test::waitFor(companion.exportTxt(context, QStringLiteral("Batch Scan"), {createdKey, scannedKey}));
    ASSERT_EQ(sheet->contents.size(), 1);
    EXPECT_EQ(sheet->contents.first(), QByteArray("created\n\nscanned"));
}

// The missing created record throws CodeObjectNotFoundException, and since all records are read
// first, the sheet gets no request.
TEST_F(ExportCompanionTest, AMissingRecordFailsTheExportBeforeAnythingIsShared) {
    test::waitFor(store.scans->save(text(QStringLiteral("s"), QStringLiteral("scanned"))));
    auto companion = stored();
    EXPECT_THROW(test::waitFor(companion.exportCsv(context, std::nullopt, {scannedKey, createdKey})),
                 CreateRecordRepository::CodeObjectNotFoundException);
    EXPECT_TRUE(sheet->requests.isEmpty());
}

// The file is named after the content, and the header ends with CRLF.
TEST_F(ExportCompanionTest, TheCsvHeaderFollowsTheLocale) {
    test::waitFor(store.scans->save(text(QStringLiteral("s"), QStringLiteral("scanned"))));
    auto companion = stored();
    test::waitFor(companion.exportCsv(context, std::nullopt, {scannedKey}));
    const QByteArray english = sheet->contents.value(QStringLiteral("scanned.csv"));
    EXPECT_TRUE(english.startsWith("Date,Quantity,Content,Type\r\n")) << english.toStdString();

    // After switching to German the header is built from the current strings, and checked to
    // differ from English, so the test proves the header follows the locale.
    test::waitFor(S::load(LocaleId{QStringLiteral("de"), {}, QStringLiteral("DE")}));
    test::waitFor(companion.exportCsv(context, std::nullopt, {scannedKey}));
    const auto s = S::current();
    const QString header = QStringList{s->csvDate(), s->csvQuantity(), s->csvContent(), s->csvType()}.join(',');
    EXPECT_NE(s->csvDate(), QStringLiteral("Date"));
    EXPECT_TRUE(QString::fromUtf8(sheet->contents.value(QStringLiteral("scanned.csv"))).startsWith(header + "\r\n"));
}

// A memory-source key is read from the in-memory scan repository, and the image export is named
// after its content with a jpeg extension, logging no error.
TEST_F(ExportCompanionTest, MemoryOnlyRecordsComeFromTheMemoryStore) {
    auto memory = std::make_shared<InMemoryScanRecordRepository>(
        store.io, store.renderer, std::make_shared<InMemoryBarcodeProductRepository>(store.io));
    test::waitFor(memory->save(text(QStringLiteral("m"), QStringLiteral("in memory"))));
    ExportCompanion companion(std::make_shared<DeviceInMemoryExportService>(share, store.io, store.renderer, errorLog),
                              memory, store.creations);
    test::waitFor(companion.exportImage(context, {{Uuid(QStringLiteral("m")), CodeObjectDataSource::memory}}));
    ASSERT_EQ(sheet->contents.keys(), QStringList{QStringLiteral("in memory.jpeg")});
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

// The context is cleared before the export, so after reading the records nothing is shared.
TEST_F(ExportCompanionTest, NothingIsExportedWhenTheCallerIsGoneOnceTheRecordsAreRead) {
    test::waitFor(store.scans->save(text(QStringLiteral("s"), QStringLiteral("scanned"))));
    auto companion = stored();
    context.clear();
    test::waitFor(companion.exportTxt(context, std::nullopt, {scannedKey}));
    EXPECT_TRUE(sheet->requests.isEmpty());
}

}  // namespace
