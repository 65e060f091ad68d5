/*
 * Tests the export-and-delete options sheet shown over the history screen for codes held only in
 * memory. keepInMemory stores text codes in the in-memory scan repository under the ids that
 * memoryKeys names. Each test shows the sheet through CodeObjectOptionsModal::show and waits for
 * it to open. It then clicks a row and checks three things: the callbacks logged in calls, the
 * requests and file contents captured by the fixture's sheet object, and the message and error
 * flag of the shared toast presenter.
 */
#include "domain/codes/text_code.h"
#include "support/file_size_limit.h"
#include "ui/export/code_object_options_modal.h"
#include "ui/history/history_screen_fixture.h"

namespace {

// The sheet over the history screen's window, for codes kept in memory as the batch list keeps them.
class CodeObjectOptionsModalTest : public test::HistoryScreenFixture {
protected:
    // Saves a QR text code with a fixed creation and update date into the named in-memory
    // repository, waiting until the save completes, so the sheet can export it by id.
    void keepInMemory(const QString& id, const QString& content) {
        const DateTime now = DateTime::local(2026, 3, 1, 9);
        test::waitFor(ServiceLocator::instance()
                          .get<ScanRecordRepository>(QStringLiteral("inMemoryScanRecordRepository"))
                          ->save(std::make_shared<TextCode>(CodeObjectCommon{.id = Uuid(id),
                                                                             .encodingType = EncodingType::qr,
                                                                             .creationDate = now,
                                                                             .lastUpdateDate = now},
                                                            content)));
    }

    // Returns the sheet item, possibly null, after waiting until its "opened" property is true; a
    // sheet that never opens fails the test through the expectation.
    QObject* openedSheet() {
        auto* sheetItem = harness.find<QObject>(QStringLiteral("codeOptionsSheet"));
        EXPECT_TRUE(test::waitUntil([&] { return sheetItem && sheetItem->property("opened").toBool(); }));
        return sheetItem;
    }

    // Callback log in call order, letting tests check both which callbacks ran and their sequence.
    QStringList calls;
    // Both keys point at the memory source, with the ids that keepInMemory uses in each export
    // test.
    QList<SelectionKey> memoryKeys{{Uuid(QStringLiteral("m1")), CodeObjectDataSource::memory},
                                   {Uuid(QStringLiteral("m2")), CodeObjectDataSource::memory}};
};

TEST_F(CodeObjectOptionsModalTest, HyphensInTheTitleBecomeHyphenBullets) {
    // Each hyphen becomes U+2043, the hyphen bullet; text without hyphens and empty text come back
    // unchanged.
    EXPECT_EQ(CodeObjectOptionsModal::sheetTitle(QStringLiteral("a-b-c")), QStringLiteral("a\u2043b\u2043c"));
    EXPECT_EQ(CodeObjectOptionsModal::sheetTitle(QStringLiteral("plain")), QStringLiteral("plain"));
    EXPECT_EQ(CodeObjectOptionsModal::sheetTitle(QString()), QString());
}

TEST_F(CodeObjectOptionsModalTest, MemoryOnlyCodesAreExportedFromMemoryUnderTheBatchName) {
    keepInMemory(QStringLiteral("m1"), QStringLiteral("first"));
    keepInMemory(QStringLiteral("m2"), QStringLiteral("second"));
    ASSERT_TRUE(showScreen());
    CodeObjectOptionsModal::show(
        item(QStringLiteral("screen")), DeleteModalSource::batch,
        [this](ShareFormats format) { calls << ShareFormatsNames::name(format); }, memoryKeys, QStringLiteral("Batch-1"),
        true, {.onNoAction = [this] { calls << QStringLiteral("no action"); }});
    QObject* sheetItem = openedSheet();
    // The sheet's title row shows the batch name with its hyphen already replaced by the hyphen
    // bullet.
    EXPECT_EQ(sheetItem->findChild<QQuickItem*>(QStringLiteral("rowActionsTitle"))->property("text").toString(),
              QStringLiteral("Batch\u20431"));
    click(QStringLiteral("codeOptionsCsv"));
    // Clicking the CSV row leads to an asynchronous share request; waiting for it keeps the checks
    // below from racing the export.
    ASSERT_TRUE(test::waitUntil([&] { return !sheet->requests.isEmpty(); }));
    EXPECT_EQ(calls, QStringList{QStringLiteral("csv")});
    ASSERT_EQ(sheet->contents.size(), 1);
    // The exported file's name begins with "Batch Scan_", not with the batch name passed to show.
    EXPECT_TRUE(sheet->contents.firstKey().startsWith(QStringLiteral("Batch Scan_"))) << sheet->contents.firstKey().toStdString();
    // The CSV ends with the row for the second in-memory code and its "text" type.
    EXPECT_TRUE(sheet->contents.first().endsWith("second,text"));
}

// The toast reports a share: a sheet closed without copying, saving or opening shows none.
TEST_F(CodeObjectOptionsModalTest, OnlyASharedExportShowsItsToast) {
    keepInMemory(QStringLiteral("m1"), QStringLiteral("first"));
    keepInMemory(QStringLiteral("m2"), QStringLiteral("second"));
    ASSERT_TRUE(showScreen());
    const struct {
        const char* row;
        ShareOutcome outcome;
        QString toast;
    } cases[] = {{"codeOptionsJpeg", ShareOutcome::dismissed, QString()},
                 {"codeOptionsCsv", ShareOutcome::dismissed, QString()},
                 {"codeOptionsTxt", ShareOutcome::dismissed, QString()},
                 {"codeOptionsJpeg", ShareOutcome::success, QStringLiteral("Saved to library")},
                 {"codeOptionsTxt", ShareOutcome::success, QStringLiteral("Success")}};
    for (const auto& c : cases) {
        // Each case waits until the previous sheet has gone, so show is not called while one is
        // still open.
        ASSERT_TRUE(test::waitUntil([&] { return harness.find<QObject>(QStringLiteral("codeOptionsSheet")) == nullptr; }));
        // Clearing the toast first means only a toast raised by this case's share can satisfy the
        // checks below.
        ToastPresenter::instance().dismiss();
        sheet->outcome = c.outcome;
        // Counting requests before the click lets the wait detect this case's request rather than
        // an earlier one.
        const qsizetype shared = sheet->requests.size();
        CodeObjectOptionsModal::show(item(QStringLiteral("screen")), DeleteModalSource::batch, [](ShareFormats) {},
                                     memoryKeys, QStringLiteral("Batch"), true);
        openedSheet();
        click(QString::fromLatin1(c.row));
        ASSERT_TRUE(test::waitUntil([&] { return sheet->requests.size() > shared; })) << c.row;
        if (c.toast.isEmpty()) {
            // The absence of a toast can only be shown within a bounded wait, here 300 ms after
            // the share finished.
            EXPECT_FALSE(test::waitUntil([] { return ToastPresenter::instance().shown(); }, std::chrono::milliseconds(300)))
                << c.row << " showed " << ToastPresenter::instance().message().toStdString();
        } else {
            EXPECT_TRUE(test::waitUntil([] { return ToastPresenter::instance().shown(); })) << c.row;
            EXPECT_EQ(ToastPresenter::instance().message(), c.toast) << c.row;
        }
    }
}

// An export whose file cannot be written, on a disk that takes no more, shares nothing and says so.
TEST_F(CodeObjectOptionsModalTest, AnExportWhoseFileCannotBeWrittenSaysItFailed) {
    keepInMemory(QStringLiteral("m1"), QStringLiteral("first"));
    keepInMemory(QStringLiteral("m2"), QStringLiteral("second"));
    ASSERT_TRUE(showScreen());
    CodeObjectOptionsModal::show(item(QStringLiteral("screen")), DeleteModalSource::batch, [](ShareFormats) {},
                                 memoryKeys, QStringLiteral("Batch"), true);
    openedSheet();
    {
        // The size limit lasts only for this block; the toast is awaited inside it, so the write
        // happens while the limit is in force.
        const test::FileSizeLimit full(4);
        ASSERT_TRUE(full.isActive());
        click(QStringLiteral("codeOptionsTxt"));
        ASSERT_TRUE(test::waitUntil([] { return ToastPresenter::instance().shown(); }));
    }
    EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("The export failed. Nothing was exported."));
    EXPECT_TRUE(ToastPresenter::instance().error());
    // A failed write must reach no share request and must log exactly one error.
    EXPECT_TRUE(sheet->requests.isEmpty());
    EXPECT_EQ(errorLog->errors.size(), 1);
}

TEST_F(CodeObjectOptionsModalTest, ConfirmingABatchDeleteTellsTheCallerInOrderAndShowsTheBatchToast) {
    ASSERT_TRUE(showScreen());
    CodeObjectOptionsModal::show(
        item(QStringLiteral("screen")), DeleteModalSource::batch, [](ShareFormats) {}, memoryKeys, QStringLiteral("x"),
        true,
        {.onDeleteResponse = [this](bool deleted) { calls << (deleted ? QStringLiteral("yes") : QStringLiteral("no")); },
         .onNoAction = [this] { calls << QStringLiteral("no action"); },
         .onTapDelete = [this] { calls << QStringLiteral("tap delete"); }});
    openedSheet();
    // Delete opens a confirmation dialog whose title names the batch source rather than the passed
    // name "x".
    click(QStringLiteral("codeOptionsDelete"));
    auto* dialog = harness.find<QObject>(QStringLiteral("codeOptionsDeleteDialog"));
    ASSERT_TRUE(test::waitUntil([&] { return dialog->property("opened").toBool(); }));
    auto* title = dialog->findChild<QQuickItem*>(QStringLiteral("dialogTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Delete this code from Batch Scan?"));
    click(QStringLiteral("codeOptionsDeleteYes"));
    // The tap is reported before the confirmed result, and onNoAction must not run once a delete
    // was confirmed.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("tap delete"), QStringLiteral("yes")}));
    EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("Code deleted from Batch Scan"));
}

}  // namespace
