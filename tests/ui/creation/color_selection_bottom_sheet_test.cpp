/*
 * Tests the colour selection sheet at two levels: its cubit on its own, and the QML sheet driven
 * through a window harness. The cubit cases cover reading the stored colour preferences for each
 * data source and writing them back on save. They also cover rewriting a created record together
 * with its image, and whether the detector can read every palette pair from a rendered image. The
 * fixture clears both preference keys in its constructor. A cubit must finish loadQr before its
 * taps or save do anything. The window tests need loadHost before opening a sheet, so that the
 * sheet and toast hosts exist.
 */
#include "application/creation/colours/code_colour_palettes.h"
#include "application/creation/colours/color_selection_bottom_sheet_cubit.h"
#include "application/creation/colours/qr_colour_preferences.h"
#include "application/result/colour_sheet_opener.h"
#include "domain/codes/text_code.h"
#include "infrastructure/creation/device_create_code_object_image_service.h"
#include "infrastructure/scanner/code_detector.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/record_image_paths.h"
#include "ui/creation/colours/color_selection_bottom_sheet.h"
#include "../result/result_screen_fixture.h"
#include "support/captured_log.h"
#include "support/themed_screenshots.h"
#include "support/wheel_scrolling.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <stdexcept>

namespace {

using CodeColourPalettes::backgroundColors;
using CodeColourPalettes::foregroundColors;

// A store of created records whose writes fail, as a full disk would make them.
class FailingCreateRecords : public CreateRecordRepository {
public:
    // Only save is replaced; reads and deletes still reach the real store, so a record saved
    // through the locator can still be loaded before the failing save.
    explicit FailingCreateRecords(std::shared_ptr<CreateRecordRepository> real) : real_(std::move(real)) {}
    // The co_return makes this a coroutine, so the exception is raised inside the returned task's
    // body rather than thrown from the call that creates it.
    QCoro::Task<> save(std::shared_ptr<const CodeObject>) override {
        throw std::runtime_error("disk full");
        co_return;
    }
    QCoro::Task<std::shared_ptr<const CodeObject>> read(Uuid id) override { return real_->read(std::move(id)); }
    QCoro::Task<QList<std::shared_ptr<const CodeObject>>> readAll() override { return real_->readAll(); }
    QCoro::Task<> deleteById(Uuid id) override { return real_->deleteById(std::move(id)); }

private:
    std::shared_ptr<CreateRecordRepository> real_;
};

// The colour sheet over the real stores, with the preference colours cleared for each test.
class ColorSelectionSheetTest : public test::ResultScreenTest {
protected:
    // Blank values make readString report nothing, which the EXPECT_FALSE checks on both keys
    // later rely on. A colour saved by one test therefore cannot preselect swatches in the next.
    ColorSelectionSheetTest() {
        storage = locator.get<LocalStorageService>();
        storage->writeInMemory(QrColourPreferences::foregroundKey, Value());
        storage->writeInMemory(QrColourPreferences::backgroundKey, Value());
    }

    // Stores the raw text with no checking and awaits both writes, so the next loadQr sees them.
    // This is how the cases put upper-case, out-of-palette or non-hex text in storage.
    void storeColours(const QString& foreground, const QString& background) {
        test::waitFor(storage->write(QrColourPreferences::foregroundKey, Value(foreground)));
        test::waitFor(storage->write(QrColourPreferences::backgroundKey, Value(background)));
    }

    // Awaits loadQr before handing the cubit over: an unloaded cubit ignores palette taps and its
    // save reports false, as the second test shows.
    std::shared_ptr<ColorSelectionBottomSheetCubit> loaded(const Uuid& id, CodeObjectDataSource source) {
        auto cubit = locator.get<ColorSelectionBottomSheetCubit>();
        test::waitFor(cubit->loadQr(id, source));
        return cubit;
    }

    // Saves a fresh QR text code in the created-records store and returns it, so a test can load
    // it by id with CodeObjectDataSource::created and read it back after saving.
    std::shared_ptr<const CodeObject> createdQr(const QString& text) {
        auto code = std::make_shared<TextCode>(CodeObjectCommon{.id = Uuid::generate(), .encodingType = EncodingType::qr},
                                               text);
        test::waitFor(locator.get<CreateRecordRepository>()->save(code));
        return code;
    }

    // A window holding the sheets' host and the toast, as the app's window has them.
    void loadHost(int width = 390) {
        // Only one window shows sheets: an earlier host goes.
        delete previousHost_;
        // The sheet host and the toast host are siblings under one Item. A QML load error makes
        // the assertion fail and prints the harness errors.
        ASSERT_TRUE(harness.loadText("import QtQuick\nimport \"qrc:/app/ui/creation/colours\"\n"
                                     "import \"qrc:/app/ui/widgets\"\n"
                                     "Item { ColorSelectionBottomSheetHost {}\n CommonToastHost {}\n}\n"))
            << harness.errors().join('\n').toStdString();
        // previousHost_ is a QPointer, so it turns null if the root is destroyed elsewhere, and
        // deleting null on the next call does nothing.
        previousHost_ = harness.root();
        // Both the window and the root item get the width, so the sheet lays out against it;
        // ASmallScreenGetsTheSmallPreview passes 320 and 322 here.
        harness.window()->resize(width, 844);
        qobject_cast<QQuickItem*>(harness.root())->setSize(QSizeF(width, 844));
        settle();
    }

    // Polls until an object named colorSelectionSheet exists and reports opened. It uses EXPECT
    // rather than ASSERT, so on a timeout it returns whatever was last found, possibly null, and
    // callers wrap it in ASSERT_TRUE.
    QObject* openedSheet() const {
        QObject* found = nullptr;
        EXPECT_TRUE(test::waitUntil([&] {
            found = harness.find<QObject>(QStringLiteral("colorSelectionSheet"));
            return found && found->property("opened").toBool();
        }));
        return found;
    }
    // Waits for the sheet object to be destroyed, not merely closed: harness.find must return
    // null.
    bool sheetGone() const {
        return test::waitUntil([&] { return harness.find<QObject>(QStringLiteral("colorSelectionSheet")) == nullptr; });
    }
    // Swatch delegates are named "<row>_<index>", for example "foregroundColors_2" for the third
    // foreground colour.
    QQuickItem* swatch(const QString& list, int index) {
        return item(list + QStringLiteral("_") + QString::number(index));
    }
    // The coloured fill is the delegate's child named "swatch"; null when the row has not made
    // that delegate yet.
    QQuickItem* swatchFill(const QString& list, int index) {
        auto* delegate = swatch(list, index);
        return delegate ? delegate->findChild<QQuickItem*>(QStringLiteral("swatch")) : nullptr;
    }

    // The helper gets a way to switch ThemeCubit between modes and a 150 ms delay, and saves the
    // window under "creation" with the given name.
    void saveSheetScreenshots(const QString& name) {
        const auto apply = [theme = locator.get<ThemeCubit>()](ThemeMode mode) { theme->setValue(mode); };
        test::saveThemedScreenshots(harness, apply, QStringLiteral("creation"), name, std::chrono::milliseconds(150));
    }

    std::shared_ptr<LocalStorageService> storage;
    QPointer<QObject> previousHost_;
};

// Per case: what is stored, which palette positions the settings source preselects, and what save
// then writes.
TEST_F(ColorSelectionSheetTest, SettingsPreselectTheStoredDefaultsAndWriteThemAsLowerCaseHex) {
    // Nothing stored: black on white, written back as such.
    auto cubit = loaded(Uuid::generate(), CodeObjectDataSource::settings);
    // With nothing loaded from a record, the settings source previews the demo link.
    EXPECT_EQ(cubit->state().message, ColorSelectionBottomSheetCubit::demoLink());
    EXPECT_EQ(cubit->state().foregroundIndex, 0);
    EXPECT_EQ(cubit->state().backgroundIndex, 0);
    // Save reports success even with no tap, and writes the defaults as eight lower-case hex
    // digits.
    EXPECT_TRUE(test::waitFor(cubit->save()));
    EXPECT_EQ(storage->readString(QrColourPreferences::backgroundKey), QStringLiteral("ffffffff"));
    EXPECT_EQ(storage->readString(QrColourPreferences::foregroundKey), QStringLiteral("ff000000"));

    struct Case {
        QString foreground, background;
        int foregroundIndex, backgroundIndex;
        QString writtenForeground, writtenBackground;
    };
    const Case cases[] = {
        {QStringLiteral("ff3146d6"), QStringLiteral("ffa4cfff"), 6, 6, QStringLiteral("ff3146d6"), QStringLiteral("ffa4cfff")},
        // Upper-case digits are read; the text goes back in lower case.
        {QStringLiteral("FF3146D6"), QStringLiteral("FFA4CFFF"), 6, 6, QStringLiteral("ff3146d6"), QStringLiteral("ffa4cfff")},
        // Outside the palettes: position 0 is shown, the stored colours are written back unchanged.
        {QStringLiteral("ff123456"), QStringLiteral("80abcdef"), 0, 0, QStringLiteral("ff123456"), QStringLiteral("80abcdef")},
        // Not base-16: black on white.
        {QStringLiteral("blue"), QStringLiteral(""), 0, 0, QStringLiteral("ff000000"), QStringLiteral("ffffffff")},
    };
    // Each case stores its text, loads a fresh settings cubit and saves it unchanged. For example,
    // "FF3146D6" on "FFA4CFFF" selects 6 and 6 and is written back as "ff3146d6" and "ffa4cfff".
    for (const Case& c : cases) {
        storeColours(c.foreground, c.background);
        auto fromSettings = loaded(Uuid::generate(), CodeObjectDataSource::settings);
        EXPECT_EQ(fromSettings->state().foregroundIndex, c.foregroundIndex) << c.foreground.toStdString();
        EXPECT_EQ(fromSettings->state().backgroundIndex, c.backgroundIndex) << c.background.toStdString();
        EXPECT_TRUE(test::waitFor(fromSettings->save()));
        EXPECT_EQ(storage->readString(QrColourPreferences::foregroundKey), c.writtenForeground);
        EXPECT_EQ(storage->readString(QrColourPreferences::backgroundKey), c.writtenBackground);
    }
}

// Covers taps before loading, taps that change nothing, a real change and its flag, and the
// creation form's save.
TEST_F(ColorSelectionSheetTest, PalettePicksRecolourTheCodeAndSetTheirFlagOnlyOnAChange) {
    auto cubit = locator.get<ColorSelectionBottomSheetCubit>();
    // Nothing loaded yet: taps change nothing and there is nothing to save.
    cubit->setForegroundColor(4);
    cubit->setBackgroundColor(2);
    EXPECT_EQ(cubit->state().foregroundIndex, 0);
    EXPECT_EQ(cubit->state().backgroundIndex, 0);
    EXPECT_FALSE(cubit->state().foregroundChanged || cubit->state().backgroundChanged);
    EXPECT_FALSE(test::waitFor(cubit->save()));
    // Only after this load do palette taps take effect.
    test::waitFor(cubit->loadQr(Uuid::generate(), CodeObjectDataSource::settings));

    // Index 0 is already selected, so this tap sets no flag. Indices 10 and -1 lie outside the
    // rows, whose last swatch is _9, and are ignored.
    cubit->setForegroundColor(0);
    cubit->setBackgroundColor(10);
    cubit->setBackgroundColor(-1);
    EXPECT_FALSE(cubit->state().foregroundChanged);
    EXPECT_FALSE(cubit->state().backgroundChanged);

    // Going to 2 and back to 0 leaves the index where it began, yet the flag stays set: it records
    // that a tap changed the index, not a difference from the loaded colour.
    cubit->setForegroundColor(2);
    cubit->setForegroundColor(0);
    EXPECT_EQ(cubit->state().foregroundIndex, 0);
    EXPECT_TRUE(cubit->state().foregroundChanged);
    EXPECT_FALSE(cubit->state().backgroundChanged);
    // Foreground only maps to the event text "Code"; the window tests see "Both" and "Background"
    // for the other cases.
    EXPECT_EQ(ColorSelectionBottomSheet::changesEventText(true, false), QStringLiteral("Code"));

    // Save writes both keys, the untouched foreground as the default text and the background as
    // the text of palette entry 3.
    cubit->setBackgroundColor(3);
    EXPECT_TRUE(test::waitFor(cubit->save()));
    EXPECT_EQ(storage->readString(QrColourPreferences::foregroundKey), QStringLiteral("ff000000"));
    EXPECT_EQ(storage->readString(QrColourPreferences::backgroundKey), QStringLiteral("ffffc2c2"));

    // The creation form only accepts the colours.
    storage->writeInMemory(QrColourPreferences::backgroundKey, Value());
    // For the creation form, save succeeds, but the blanked background key stays empty: the chosen
    // colour is not stored.
    auto forForm = loaded(Uuid::generate(), CodeObjectDataSource::creationForm);
    forForm->setBackgroundColor(5);
    EXPECT_TRUE(test::waitFor(forForm->save()));
    EXPECT_FALSE(storage->readString(QrColourPreferences::backgroundKey));
}

// Loads a created record, picks foreground 6 and background 2, and checks the record's style and
// its image file on disk.
TEST_F(ColorSelectionSheetTest, ACreatedRecordIsStoredAgainWithItsImageInTheNewColours) {
    const auto created = createdQr(QStringLiteral("https://example.com/colours"));
    auto cubit = loaded(created->id(), CodeObjectDataSource::created);
    // A created source previews the record's own message, not the demo link.
    EXPECT_EQ(cubit->state().message, created->message());
    cubit->setForegroundColor(6);
    cubit->setBackgroundColor(2);
    EXPECT_TRUE(test::waitFor(cubit->save()));

    // Reads the record back from the store, so the check covers what save persisted rather than
    // the cubit's state.
    const auto stored = test::waitFor(locator.get<CreateRecordRepository>()->read(created->id()));
    EXPECT_EQ(stored->codeObjectStyle().foregroundColor(), foregroundColors[6]);
    EXPECT_EQ(stored->codeObjectStyle().backgroundColor(), backgroundColors[2]);
    // The image lives at RecordImagePaths::codeImage under the IO provider's path; it must exist
    // and decode after save.
    QFile file(RecordImagePaths::codeImage(locator.get<PlatformIOProvider>()->path(), created->id()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QImage image = QImage::fromData(file.readAll());
    ASSERT_FALSE(image.isNull());
    // Samples pixel (2, 2), near the top-left corner. Each channel may differ from the expected
    // value by up to 3 levels.
    const QColor corner = image.pixelColor(2, 2);
    EXPECT_NEAR(corner.red(), 0xA7, 3);
    EXPECT_NEAR(corner.green(), 0xEC, 3);
    EXPECT_NEAR(corner.blue(), 0xC0, 3);

    // A record that is not in its store loads nothing and saves nothing.
    auto missing = loaded(Uuid::generate(), CodeObjectDataSource::created);
    EXPECT_FALSE(missing->state().message);
    EXPECT_FALSE(test::waitFor(missing->save()));
}

// Renders every foreground and background pair and decodes each image with the photo-effort
// detector.
TEST_F(ColorSelectionSheetTest, EveryPalettePairIsReadBackFromItsImage) {
    DeviceCreateCodeObjectImageService renderer;
    const CodeDetector detector(DetectionEffort::Photo);
    const QString text = QStringLiteral("https://example.com/palette");
    QStringList missed;
    for (const quint32 foreground : foregroundColors) {
        for (const quint32 background : backgroundColors) {
            const auto code = std::make_shared<TextCode>(
                CodeObjectCommon{.id = Uuid::generate(), .encodingType = EncodingType::qr,
                                 .codeObjectStyle = CodeObjectStyle(foreground, background)},
                text);
            // The renderer's bytes are decoded as JPEG before detection.
            const QImage image = QImage::fromData(test::waitFor(renderer.execute(code)), "JPEG");
            const auto hit = detector.detect(image);
            const QString pair = QString::number(foreground, 16) + QStringLiteral(" on ") + QString::number(background, 16);
            // A miss is recorded rather than failed, so the exact set of unreadable pairs can be
            // compared at the end.
            if (!hit) {
                missed << pair;
                continue;
            }
            // A pair that decodes must yield exactly the encoded text.
            EXPECT_EQ(hit->text(), text) << pair.toStdString();
        }
    }
    // The detector misses these pairs on the renderer's pictures, a wider margin round them changes
    // nothing; every other pair reads. Grey on pink differs by about 12 levels of brightness, less
    // than the detector's check for bars tells from sensor noise, so its retries are skipped.
    EXPECT_EQ(missed, (QStringList{QStringLiteral("ffc90e0e on ffacacef"), QStringLiteral("ff71c448 on ffacacef"),
                                   QStringLiteral("ff71c448 on ffcea4ff"), QStringLiteral("ff8c8e9c on ffe07994"),
                                   QStringLiteral("ff008a81 on ffe07994")}));
}

// Opens the sheet the way the result screen does, picks both colours, saves, and checks the
// record, the callback and the analytics.
TEST_F(ColorSelectionSheetTest, TheResultScreenOpensTheSheetWhichSavesAfterTheAdAndCloses) {
    loadHost();
    const auto created = createdQr(QStringLiteral("https://example.com/sheet"));
    bool changed = false;
    // The third argument runs after a successful save; changed proves it ran.
    locator.get<ColourSheetOpener>()->open(created->id(), CodeObjectDataSource::created, [&] { changed = true; });
    ASSERT_TRUE(openedSheet());
    ASSERT_TRUE(test::waitUntil([&] { return item(QStringLiteral("colorSheetQr"))->isVisible(); }));
    // At the default width of 390 the preview is 212 wide; ASmallScreenGetsTheSmallPreview checks
    // the narrower case.
    EXPECT_EQ(item(QStringLiteral("colorSheetPreview"))->width(), 212);
    EXPECT_TRUE(item(QStringLiteral("colorSheetQr"))->property("drawn").toBool());

    // Foreground 2 and background 1 both differ from the preselected 0, so both change flags are
    // set.
    harness.click(swatch(QStringLiteral("foregroundColors"), 2));
    harness.click(swatch(QStringLiteral("backgroundColors"), 1));
    settle();
    saveSheetScreenshots(QStringLiteral("colour_sheet"));
    // Saving closes the sheet; sheetGone waits for the object to be destroyed.
    harness.click(item(QStringLiteral("colorSheetSave")));
    ASSERT_TRUE(sheetGone());
    EXPECT_TRUE(changed);

    const auto stored = test::waitFor(locator.get<CreateRecordRepository>()->read(created->id()));
    // The record's style must hold exactly the two palette entries that were tapped.
    EXPECT_EQ(stored->codeObjectStyle(), CodeObjectStyle(foregroundColors[2], backgroundColors[1]));
    const auto saves = events(QStringLiteral("save_change_code_colour"));
    ASSERT_EQ(saves.size(), 1);
    // Both flags set maps to "Both", and the created source is reported as the "QR Created"
    // screen.
    EXPECT_EQ(saves.first().parameters->value("colour_change_selected_option"), Value("Both"));
    EXPECT_EQ(saves.first().parameters->value("colour_change_screen"), Value("QR Created"));
    // The exit event is logged once on save as well, not only on cancel.
    EXPECT_EQ(events(QStringLiteral("exit_screen_customize_qr")).size(), 1);
}

// Shows the sheet for the creation form with a callback that receives the chosen colours.
TEST_F(ColorSelectionSheetTest, TheCreationFormGetsBothPaletteColoursAndNothingIsStored) {
    loadHost();
    QList<quint32> reported;
    auto cubit = locator.get<ColorSelectionBottomSheetCubit>();
    test::waitFor(cubit->loadQr(Uuid::generate(), CodeObjectDataSource::creationForm));
    // The empty lambda is the save callback; the fourth argument is the one that collects the two
    // colours.
    ColorSelectionBottomSheet::show(cubit, [] {}, CodeObjectDataSource::creationForm,
                                    [&](quint32 foreground, quint32 background) { reported = {foreground, background}; });
    ASSERT_TRUE(openedSheet());
    harness.click(swatch(QStringLiteral("backgroundColors"), 4));
    harness.click(item(QStringLiteral("colorSheetSave")));
    ASSERT_TRUE(sheetGone());

    // The foreground was never tapped, and the fixture cleared the stored colours, so palette
    // entry 0 is reported with background entry 4.
    EXPECT_EQ(reported, (QList<quint32>{foregroundColors[0], backgroundColors[4]}));
    EXPECT_FALSE(storage->readString(QrColourPreferences::backgroundKey));
    const auto saves = events(QStringLiteral("save_change_code_colour"));
    ASSERT_EQ(saves.size(), 1);
    // Only the background changed, so the event text is "Background", and this source is reported
    // as "QR creation form".
    EXPECT_EQ(saves.first().parameters->value("colour_change_selected_option"), Value("Background"));
    EXPECT_EQ(saves.first().parameters->value("colour_change_screen"), Value("QR creation form"));
}

// Each way of closing must leave storage untouched and log only the exit event.
TEST_F(ColorSelectionSheetTest, CancelATapOutsideAndADragDownCloseWithoutSavingAndLogTheExitOnce) {
    loadHost();
    const test::CapturedLog log;
    for (const QString& way : {QStringLiteral("cancel"), QStringLiteral("outside"), QStringLiteral("drag")}) {
        // Clearing the events before each way lets eventNames be compared exactly for that way
        // alone.
        analytics->events.clear();
        locator.get<ColourSheetOpener>()->open(Uuid::generate(), CodeObjectDataSource::settings, [] {});
        ASSERT_TRUE(openedSheet());
        // A colour is tapped first, so each close has to discard a real change.
        harness.click(swatch(QStringLiteral("foregroundColors"), 3));
        if (way == QLatin1String("cancel")) {
            harness.click(item(QStringLiteral("colorSheetCancel")));
        } else if (way == QLatin1String("outside")) {
            // The point (195, 20) is centred in the 390-wide window and 20 pixels from its top,
            // the point this test takes as outside the sheet.
            QTest::mouseClick(harness.window(), Qt::LeftButton, {}, QPoint(195, 20));
        } else {
            // Presses the handle's centre and moves down in ten steps of 20 pixels, 200 pixels in
            // all, pausing 10 ms per move before the release.
            auto* handle = item(QStringLiteral("colorSheetHandle"));
            QPoint at = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
            QTest::mousePress(harness.window(), Qt::LeftButton, {}, at);
            for (int step = 0; step < 10; ++step) {
                at.ry() += 20;
                QTest::mouseMove(harness.window(), at, 10);
            }
            // The sheet follows the pointer whole.
            EXPECT_NEAR(handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).y(), at.y(), 1);
            QTest::mouseRelease(harness.window(), Qt::LeftButton, {}, at);
        }
        ASSERT_TRUE(sheetGone()) << way.toStdString();
        // The exit event alone: no save event is logged for any of the three ways.
        EXPECT_EQ(eventNames(), QStringList{QStringLiteral("exit_screen_customize_qr")}) << way.toStdString();
        // The preference key stays empty, so the tapped colour was not stored.
        EXPECT_FALSE(storage->readString(QrColourPreferences::foregroundKey));
    }
    // The captured log from all three closes must hold no QML binding loop warning.
    EXPECT_FALSE(log.contains(QStringLiteral("Binding loop"))) << log.messages().join('\n').toStdString();
}

// These stored colours are positions 8 and 9 in their rows, near the far ends, so the rows must
// scroll to show them.
TEST_F(ColorSelectionSheetTest, ThePreselectedColoursAreScrolledIntoView) {
    storeColours(QStringLiteral("ff008a81"), QStringLiteral("ffc6c6c6"));
    loadHost();
    locator.get<ColourSheetOpener>()->open(Uuid::generate(), CodeObjectDataSource::settings, [] {});
    ASSERT_TRUE(openedSheet());
    for (const auto& [list, index] : {std::pair{QStringLiteral("foregroundColors"), 8}, std::pair{QStringLiteral("backgroundColors"), 9}}) {
        // Polls because the row scrolls after opening. It passes only once the swatch's fill
        // exists, is visible and lies wholly inside the row's rectangle in scene coordinates.
        const auto inView = [&, list = list, index = index] {
            // Only the swatches near the row's view are made.
            QQuickItem* row = item(list);
            auto* swatch = harness.find<QQuickItem>(list + QStringLiteral("_") + QString::number(index));
            QQuickItem* fill = swatch ? swatch->findChild<QQuickItem*>(QStringLiteral("swatch")) : nullptr;
            if (!row || !fill || !fill->isVisible())
                return false;
            const QRectF shown = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
            return shown.contains(fill->mapRectToScene(QRectF(0, 0, fill->width(), fill->height())));
        };
        EXPECT_TRUE(test::waitUntil(inView)) << list.toStdString();
        // The row's selectedIndex must match the preselected position.
        EXPECT_EQ(item(list)->property("selectedIndex").toInt(), index);
    }
    saveSheetScreenshots(QStringLiteral("colour_sheet_preselected"));
}

// The vertical wheel of a mouse scrolls each palette row sideways: down to its last colour, and
// back up to its first; no more than the row holds.
TEST_F(ColorSelectionSheetTest, TheMouseWheelScrollsThePaletteRows) {
    // Both rows start with swatch 0 wholly shown and swatch 9 not.
    loadHost();
    locator.get<ColourSheetOpener>()->open(Uuid::generate(), CodeObjectDataSource::settings, [] {});
    ASSERT_TRUE(openedSheet());
    const QStringList lists{QStringLiteral("foregroundColors"), QStringLiteral("backgroundColors")};
    // The rows make their swatches beyond the view while the loop is idle.
    ASSERT_TRUE(test::waitUntil([&] {
        return item(QStringLiteral("colorSheetQr"))->isVisible() &&
               std::all_of(lists.begin(), lists.end(), [&](const QString& list) {
                   return harness.find<QQuickItem>(list + QStringLiteral("_9")) != nullptr;
               });
    }));
    const auto whollyShown = [&](const QString& list, int index) {
        return test::whollyInside(swatchFill(list, index), item(list));
    };
    // Turns the mouse wheel over the row, away from the user for a positive count.
    const auto turn = [&](const QString& list, int notches) {
        for (int i = 0; i < std::abs(notches); ++i)
            test::turnWheel(item(list), notches < 0 ? -120 : 120);
        settle();
    };

    // Ten notches down reach the end exactly: contentX equals contentWidth minus the row width, so
    // the row never scrolls past its last swatch.
    for (const QString& list : lists) {
        ASSERT_TRUE(whollyShown(list, 0)) << list.toStdString();
        ASSERT_FALSE(whollyShown(list, 9)) << list.toStdString();
        turn(list, -10);
        EXPECT_TRUE(whollyShown(list, 9)) << list.toStdString();
        EXPECT_DOUBLE_EQ(item(list)->property("contentX").toReal(),
                         item(list)->property("contentWidth").toReal() - item(list)->width())
            << list.toStdString();
    }
    saveSheetScreenshots(QStringLiteral("colour_sheet_wheeled_to_the_end"));
    // Ten notches back return contentX to exactly 0 with swatch 0 wholly shown.
    for (const QString& list : lists) {
        turn(list, 10);
        EXPECT_TRUE(whollyShown(list, 0)) << list.toStdString();
        EXPECT_DOUBLE_EQ(item(list)->property("contentX").toReal(), 0) << list.toStdString();
    }
}

// A palette row the wheel scrolled past its selected colour shows that colour again, outlined,
// once Tab reaches the row.
TEST_F(ColorSelectionSheetTest, TabIntoAWheeledPaletteRowShowsTheColourItOutlines) {
    // Nothing is stored, so swatch 0 is selected in both rows. The wheel moves it out of view, and
    // Tab must bring it back.
    loadHost();
    locator.get<ColourSheetOpener>()->open(Uuid::generate(), CodeObjectDataSource::settings, [] {});
    ASSERT_TRUE(openedSheet());
    ASSERT_TRUE(test::waitUntil([&] { return item(QStringLiteral("colorSheetQr"))->isVisible(); }));
    QQuickWindow* window = harness.window();
    for (const QString& list : {QStringLiteral("foregroundColors"), QStringLiteral("backgroundColors")}) {
        // Ten notches down per row move swatch 0 out of view, which the assertion checks before
        // any Tab.
        for (int i = 0; i < 10; ++i)
            test::turnWheel(item(list), -120);
        settle();
        ASSERT_FALSE(test::whollyInside(swatchFill(list, 0), item(list))) << list.toStdString();
    }
    for (const QString& list : {QStringLiteral("foregroundColors"), QStringLiteral("backgroundColors")}) {
        // The row's keys go to its current swatch.
        const auto keysInRow = [&] { return item(list)->isAncestorOf(window->activeFocusItem()); };
        // From Cancel, then from the row above.
        QTest::keyClick(window, Qt::Key_Tab);
        if (!keysInRow())
            QTest::keyClick(window, Qt::Key_Tab);
        // On failure, prints the object name of whatever holds focus.
        ASSERT_TRUE(keysInRow()) << window->activeFocusItem()->objectName().toStdString();
        EXPECT_TRUE(test::waitUntil([&] { return test::whollyInside(swatchFill(list, 0), item(list)); })) << list.toStdString();
        // The focus frame is the swatch's child named keyListRowFocus, and it must be visible once
        // the row has focus.
        auto* frame = swatch(list, 0)->findChild<QQuickItem*>(QStringLiteral("keyListRowFocus"));
        ASSERT_TRUE(frame);
        EXPECT_TRUE(frame->isVisible()) << list.toStdString();
    }
}

// A width of 320 gets the 136 preview and 322 gets 212. loadHost deletes the previous host on each
// pass, so only one window shows sheets.
TEST_F(ColorSelectionSheetTest, ASmallScreenGetsTheSmallPreview) {
    for (const auto& [width, side] : {std::pair{320, 136}, std::pair{322, 212}}) {
        loadHost(width);
        locator.get<ColourSheetOpener>()->open(Uuid::generate(), CodeObjectDataSource::settings, [] {});
        ASSERT_TRUE(openedSheet());
        EXPECT_EQ(item(QStringLiteral("colorSheetPreview"))->width(), side) << width;
        harness.click(item(QStringLiteral("colorSheetCancel")));
        ASSERT_TRUE(sheetGone());
    }
}

TEST_F(ColorSelectionSheetTest, TheSwatchOfTheSurfaceColourIsOutlined) {
    loadHost();
    locator.get<ColourSheetOpener>()->open(Uuid::generate(), CodeObjectDataSource::settings, [] {});
    ASSERT_TRUE(openedSheet());
    // Reads the fill's border colour; with no fill made, it returns a default QColor.
    const auto outline = [&](const QString& list, int index) {
        auto* fill = swatchFill(list, index);
        return fill ? fill->property("border").value<QObject*>()->property("color").value<QColor>() : QColor();
    };
    const auto theme = locator.get<ThemeCubit>();
    // In light mode, background swatch 0 has a visible outline and foreground swatch 0 none; dark
    // mode reverses this. Only the outlines' alpha is compared.
    theme->setValue(ThemeMode::light);
    EXPECT_TRUE(test::waitUntil([&] {
        return outline(QStringLiteral("backgroundColors"), 0).alpha() != 0 && outline(QStringLiteral("foregroundColors"), 0).alpha() == 0;
    }));
    theme->setValue(ThemeMode::dark);
    EXPECT_TRUE(test::waitUntil([&] {
        return outline(QStringLiteral("backgroundColors"), 0).alpha() == 0 && outline(QStringLiteral("foregroundColors"), 0).alpha() != 0;
    }));
    // Restores light mode, so later screenshots and outlines in this fixture start light.
    theme->setValue(ThemeMode::light);
}

TEST_F(ColorSelectionSheetTest, AStoreFailureIsLoggedAndToldAndTheSheetStaysOpen) {
    loadHost();
    const auto created = createdQr(QStringLiteral("https://example.com/fail"));
    // The cubit is built directly around the failing wrapper; the scan records and local storage
    // come from the locator as usual.
    auto cubit = std::make_shared<ColorSelectionBottomSheetCubit>(
        std::make_shared<FailingCreateRecords>(locator.get<CreateRecordRepository>()),
        locator.get<ScanRecordRepository>(), storage);
    test::waitFor(cubit->loadQr(created->id(), CodeObjectDataSource::created));
    bool saved = false;
    // The save callback sets saved, which must stay false when the store throws.
    ColorSelectionBottomSheet::show(cubit, [&] { saved = true; }, CodeObjectDataSource::created);
    ASSERT_TRUE(openedSheet());
    harness.click(item(QStringLiteral("colorSheetSave")));
    // The thrown text reaches the error log, and a toast shows the generic error message flagged
    // as an error.
    ASSERT_TRUE(test::waitUntil([&] { return !errorLog->errors.isEmpty(); }));
    EXPECT_TRUE(errorLog->errors.first().contains(QStringLiteral("disk full")));
    EXPECT_TRUE(ToastPresenter::instance().shown());
    EXPECT_EQ(ToastPresenter::instance().message(), S::current()->somethingWrongHappened());
    EXPECT_TRUE(ToastPresenter::instance().error());
    EXPECT_FALSE(saved);
    // The sheet stays open after the failure, so the user can try again or cancel.
    EXPECT_TRUE(openedSheet());
}

}  // namespace
