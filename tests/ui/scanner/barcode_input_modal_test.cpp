/*
 * Checks the manual barcode entry sheet, first through its view model alone and then through its
 * QML. The parameterised suite puts each typed string into the view model and calls submit. It
 * then expects one of two outcomes: exactly one Barcode reaches the recording scanner with the
 * same message and type, or an error toast appears and nothing is inserted. The fixture suite
 * loads BarcodeInputModal.qml with the view model as its initial property and drives it with
 * clicks and keys through QmlHarness. Two pieces of state are shared across tests: the
 * ToastPresenter singleton and the system clipboard. The fixture clears both around each test so
 * that one test's toast or copied text cannot decide another's result.
 */
#include "ui/scanner/barcode_input_modal_view_model.h"

#include "application/settings/theme_cubit.h"
#include "core/di/service_locator.h"
#include "domain/codes/barcode.h"
#include "domain/creation/forms/form_validators.h"
#include "fakes/recording_scanner.h"
#include "resources/l10n/localizations.h"
#include "support/key_clicks.h"
#include "support/qml_harness.h"
#include "support/wait_for.h"
#include "support/test_paths.h"
#include "support/themed_screenshots.h"
#include "ui/flows/drawn_check.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/text_entry.h"
#include "ui/widgets/toast_presenter.h"
#include "ui/shell/image_providers.h"
#include "ui/theme/theme_object.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One parameter case: the raw UTF-8 entry, and the barcode type it must be accepted as, or nullopt
// when it must be refused.
struct TypedCode {
    const char* text;
    std::optional<BarcodeType> accepted;
};

// gtest finds this printer by argument-dependent lookup, so failure messages show the case as
// quoted text rather than raw bytes.
void PrintTo(const TypedCode& code, std::ostream* out) {
    *out << '"' << code.text << '"';
}

class BarcodeInputModalCodeTest : public testing::TestWithParam<TypedCode> {
protected:
    // The localized strings are loaded once for the whole suite, so that ToastInvalidCode()
    // compares against real text.
    static void SetUpTestSuite() { test::waitFor(Localizations::instance().loadPreferred()); }
};

TEST_P(BarcodeInputModalCodeTest, HandsOnValidRetailCodesAndRefusesTheRest) {
    const TypedCode typed = GetParam();
    test::RecordingScanner scanner;
    // The view model gets the recording scanner, so any code it accepts ends up in
    // scanner.inserted.
    BarcodeInputModalViewModel viewModel({&scanner});
    // The toast singleton can still be showing from an earlier case; dismissing it first makes
    // shown() reflect only this submit.
    ToastPresenter::instance().dismiss();
    viewModel.setText(QString::fromUtf8(typed.text));
    viewModel.submit();
    if (typed.accepted) {
        EXPECT_FALSE(ToastPresenter::instance().shown());
        ASSERT_EQ(scanner.inserted.size(), 1);
        const Barcode& barcode = *scanner.inserted.first();
        // An accepted code keeps the typed text as its message, unchanged.
        EXPECT_EQ(barcode.message(), QString::fromUtf8(typed.text));
        EXPECT_EQ(barcode.barcodeType(), *typed.accepted);
        EXPECT_EQ(barcode.encodingType(), EncodingType::barcode);
    } else {
        // The error toast, placed under the app bar.
        EXPECT_TRUE(ToastPresenter::instance().shown());
        EXPECT_TRUE(ToastPresenter::instance().error());
        EXPECT_TRUE(ToastPresenter::instance().hasAppBar());
        // The refusal message is compared with the loaded localization, not a literal, so the
        // check holds in any preferred language.
        EXPECT_EQ(ToastPresenter::instance().message(), S::current()->ToastInvalidCode());
        EXPECT_TRUE(scanner.inserted.isEmpty());
    }
}

// The cases pair valid check digits with one-digit changes. For 4006381333931 the first twelve
// digits, weighted 1,3,1,3…, sum to 89, so the check digit is 10−9=1; the same code ending in 2
// must be refused. 96385074 works the same way with weights 3,1: the sum is 86, so the check digit
// is 4. The later rows refuse wrong lengths, an empty entry, an inner space, signs and full-width
// digits.
INSTANTIATE_TEST_SUITE_P(
    TypedCodes, BarcodeInputModalCodeTest,
    testing::Values(TypedCode{"4006381333931", BarcodeType::ean13},
                    TypedCode{"4006381333932", std::nullopt},
                    TypedCode{"96385074", BarcodeType::ean8},
                    TypedCode{"036000291452", BarcodeType::upca},
                    TypedCode{"036000291453", std::nullopt},
                    // The digits of UPC-E codes count only when they also make a valid EAN-8.
                    TypedCode{"01234565", BarcodeType::ean8},
                    TypedCode{"04252614", std::nullopt},
                    TypedCode{"12345", std::nullopt},
                    TypedCode{"", std::nullopt},
                    TypedCode{"4006381 333931", std::nullopt},
                    TypedCode{"+4006381333931", std::nullopt},
                    TypedCode{"-96385074", std::nullopt},
                    TypedCode{"４００６３８１３３３９３１", std::nullopt},
                    TypedCode{"40063813339310", std::nullopt}));

// Drives the real QML sheet. Its members are declared in dependency order, so the harness, which
// holds QML bound to viewModel, is destroyed first, and scanner, which viewModel points to, is
// destroyed last.
class BarcodeInputModalTest : public testing::Test {
protected:
    // Localizations and ThemeObject are exposed before any load so the QML bindings resolve. This
    // runs once per suite.
    static void SetUpTestSuite() {
        Localizations::exposeToQml();
        ThemeObject::exposeToQml();
        test::waitFor(Localizations::instance().loadPreferred());
    }
    // The clipboard is emptied so pasteEnabled starts false. ThemeCubit is registered only if it
    // is missing, so every test shares one instance and its current mode.
    void SetUp() override {
        QGuiApplication::clipboard()->clear();
        auto& locator = ServiceLocator::instance();
        if (!locator.isRegistered<ThemeCubit>())
            locator.registerSingleton(std::make_shared<ThemeCubit>());
    }
    // This clears the clipboard and toast that a test may leave behind, so they do not leak into
    // the next test's expectations.
    void TearDown() override {
        QGuiApplication::clipboard()->clear();
        ToastPresenter::instance().dismiss();
    }

    // Image providers are installed on the engine before loading. The view model is handed in as
    // the root's "viewModel" property, and the result is true only when the QML loaded.
    bool load() {
        installImageProviders(harness.engine());
        return harness.load(QUrl(QStringLiteral("qrc:/app/ui/scanner/BarcodeInputModal.qml")),
                            {{QStringLiteral("viewModel"), QVariant::fromValue<QObject*>(&viewModel)}});
    }

    // Clicking first gives the field the keyboard focus; otherwise typeText would go to whatever
    // item holds focus.
    void typeCode(const QString& text) {
        harness.click(harness.find(QStringLiteral("barcodeInputField")));
        harness.typeText(text);
    }

    test::RecordingScanner scanner;
    BarcodeInputModalViewModel viewModel{{&scanner}};
    test::QmlHarness harness;
};

TEST_F(BarcodeInputModalTest, AnInvalidCodeShowsTheToastAndAValidOneGoesToTheScanner) {
    // On failure, every QML error is printed one per line.
    ASSERT_TRUE(load()) << harness.errors().join(QLatin1Char('\n')).toStdString();
    // This records closeRequested, so the test can show that neither a refusal nor a successful
    // search closes the sheet.
    QSignalSpy closing(harness.root(), SIGNAL(closeRequested()));
    EXPECT_FALSE(ToastPresenter::instance().shown());

    typeCode(QStringLiteral("12345"));
    // The field's text reaches the view model as it is typed.
    EXPECT_EQ(viewModel.text(), QStringLiteral("12345"));
    harness.click(harness.find(QStringLiteral("barcodeInputSearch")));
    EXPECT_TRUE(ToastPresenter::instance().shown() && ToastPresenter::instance().error());
    EXPECT_TRUE(scanner.inserted.isEmpty());

    // The second entry starts from an empty field, so the valid code is not mixed with the refused
    // digits.
    viewModel.setText(QString());
    typeCode(QStringLiteral("4006381333931"));
    harness.click(harness.find(QStringLiteral("barcodeInputSearch")));
    ASSERT_EQ(scanner.inserted.size(), 1);
    EXPECT_EQ(scanner.inserted.first()->message(), QStringLiteral("4006381333931"));
    EXPECT_EQ(scanner.inserted.first()->barcodeType(), BarcodeType::ean13);
    EXPECT_EQ(closing.count(), 0) << "the sheet stays open";
    EXPECT_TRUE(harness.errors().isEmpty()) << harness.errors().join(QLatin1Char('\n')).toStdString();
}

// Enter in the field, from the main keys or the keypad, does what "Search" does.
TEST_F(BarcodeInputModalTest, EnterInTheFieldSearchesAsTheButtonDoes) {
    ASSERT_TRUE(load()) << harness.errors().join(QLatin1Char('\n')).toStdString();
    QSignalSpy closing(harness.root(), SIGNAL(closeRequested()));
    // The field is clicked once before the loop so both passes type into it.
    harness.click(harness.need(QStringLiteral("barcodeInputField")));
    // Each pass runs a refused entry and then an accepted one: the first with main-key Return, the
    // second with keypad Enter, which carries KeypadModifier.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "keypad Enter");
        // The scanner, text and toast are reset at the top of each pass, so the keypad pass is
        // judged only on its own keys.
        scanner.inserted.clear();
        viewModel.setText(QString());
        test::keyClicks(harness.window(), "12345");
        QTest::keyClick(harness.window(), key, modifiers);
        EXPECT_TRUE(ToastPresenter::instance().shown() && ToastPresenter::instance().error());
        EXPECT_TRUE(scanner.inserted.isEmpty());

        // The toast from the refused entry is dismissed, so shown() being false afterwards proves
        // the valid code raised no new toast.
        ToastPresenter::instance().dismiss();
        viewModel.setText(QString());
        test::keyClicks(harness.window(), "4006381333931");
        QTest::keyClick(harness.window(), key, modifiers);
        EXPECT_FALSE(ToastPresenter::instance().shown());
        ASSERT_EQ(scanner.inserted.size(), 1);
        EXPECT_EQ(scanner.inserted.first()->message(), QStringLiteral("4006381333931"));
        EXPECT_EQ(scanner.inserted.first()->barcodeType(), BarcodeType::ean13);
    }
    EXPECT_EQ(closing.count(), 0) << "the sheet stays open";
}

TEST_F(BarcodeInputModalTest, PastesTheClipboardOnlyIntoAnEmptyField) {
    // The clipboard is filled before loading, so the paste control is enabled as soon as the sheet
    // opens.
    QGuiApplication::clipboard()->setText(QStringLiteral("96385074"));
    ASSERT_TRUE(load());
    EXPECT_TRUE(viewModel.pasteEnabled());

    harness.click(harness.find(QStringLiteral("barcodeInputPaste")));
    auto* field = harness.find(QStringLiteral("barcodeInputField"));
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("96385074"));
    // The cursor ends after the pasted text: 8 is the length of 96385074.
    EXPECT_EQ(field->property("cursorPosition").toInt(), 8);
    EXPECT_FALSE(viewModel.pasteEnabled());

    // With the field no longer empty, a paste changes nothing, even though the clipboard holds new
    // text.
    QGuiApplication::clipboard()->setText(QStringLiteral("123"));
    harness.click(harness.find(QStringLiteral("barcodeInputPaste")));
    EXPECT_EQ(viewModel.text(), QStringLiteral("96385074"));
}

// A number copied from a spreadsheet cell or a page comes with spaces, tabs or line breaks around
// it: both ways of pasting drop them, and Search finds the code.
TEST_F(BarcodeInputModalTest, PastingDropsTheWhitespaceAroundACopiedNumber) {
    ASSERT_TRUE(load());
    auto* field = harness.find(QStringLiteral("barcodeInputField"));
    for (const QString& copied :
         {QStringLiteral(" 5901234123457\t\n"), QStringLiteral("5901234123457\r\n"), QStringLiteral("\t5901234123457"),
          QStringLiteral("\n 5901234123457 \n"), QStringLiteral("\u00a05901234123457\u2003")}) {
        SCOPED_TRACE(QString(copied).toHtmlEscaped().toStdString());
        QGuiApplication::clipboard()->setText(copied);
        // Each copied value is tried with the paste control and again with Ctrl+V, starting each
        // time from an empty field and a cleared scanner and toast.
        for (const bool byKeys : {false, true}) {
            SCOPED_TRACE(byKeys ? "Ctrl+V" : "paste control");
            scanner.inserted.clear();
            ToastPresenter::instance().dismiss();
            viewModel.setText(QString());
            // After the text is emptied, the view model re-reads the clipboard so the paste
            // control is enabled for this round.
            viewModel.checkClipboard();
            if (byKeys) {
                harness.click(field);
                QTest::keyClick(harness.window(), Qt::Key_V, Qt::ControlModifier);
            } else {
                harness.click(harness.find(QStringLiteral("barcodeInputPaste")));
            }
            EXPECT_EQ(viewModel.text(), QStringLiteral("5901234123457"));
            EXPECT_EQ(field->property("text").toString(), QStringLiteral("5901234123457"));
            // The cursor is at 13, the length of the trimmed 13-digit code.
            EXPECT_EQ(field->property("cursorPosition").toInt(), 13);

            harness.click(harness.find(QStringLiteral("barcodeInputSearch")));
            EXPECT_FALSE(ToastPresenter::instance().shown());
            ASSERT_EQ(scanner.inserted.size(), 1);
            EXPECT_EQ(scanner.inserted.first()->message(), QStringLiteral("5901234123457"));
            EXPECT_EQ(scanner.inserted.first()->barcodeType(), BarcodeType::ean13);
        }
    }
}

// Ctrl+V and the paste control keep the same text: what any input without a limit of its own
// holds, in code points and after a whole character.
TEST_F(BarcodeInputModalTest, BothWaysOfPastingKeepTheSameText) {
    ASSERT_TRUE(load());
    auto* field = harness.find(QStringLiteral("barcodeInputField"));
    // There are two long inputs: 10,000 single digits, and "4" plus a flag repeated 2000 times.
    // Each repeat is three code points (the digit and two regional indicators) but five UTF-16
    // units, so a cut measured in UTF-16 units would differ from one measured in code points.
    for (const QString& pasted : {QString(10'000, QLatin1Char('7')), QStringLiteral("4🇩🇪").repeated(2000)}) {
        SCOPED_TRACE(pasted.left(3).toStdString());
        QGuiApplication::clipboard()->setText(pasted);
        viewModel.setText(QString());
        viewModel.checkClipboard();
        harness.click(harness.find(QStringLiteral("barcodeInputPaste")));
        // The text kept by the paste control becomes the reference that Ctrl+V must match exactly.
        const QString byControl = viewModel.text();

        viewModel.setText(QString());
        harness.click(field);
        QTest::keyClick(harness.window(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(viewModel.text(), byControl);
        EXPECT_EQ(field->property("text").toString(), byControl);
        // Both bounds are checked with FormValidators::textLength. The kept text must end no more
        // than two code points short of TextEntry::capacity(0). That slack lets the cut fall back
        // before a flag rather than keep half of its pair.
        EXPECT_LE(FormValidators::textLength(byControl), TextEntry::capacity(0));
        EXPECT_GT(FormValidators::textLength(byControl), TextEntry::capacity(0) - 3);
        // The kept text must be a prefix of what was copied: it is cut short, never rewritten.
        EXPECT_EQ(byControl, pasted.left(byControl.size()));
    }
}

// Tab goes round the field, the paste control and "Search", each outlined in the theme's primary
// colour while it has the focus; Enter or Space on a control does what a click does.
TEST_F(BarcodeInputModalTest, TabGoesRoundTheFieldThePasteControlAndSearch) {
    // A valid EAN-13 is on the clipboard so that Space on the paste control fills the field, and
    // Return on Search then inserts it.
    QGuiApplication::clipboard()->setText(QStringLiteral("4006381333931"));
    ASSERT_TRUE(load());
    auto* field = harness.find(QStringLiteral("barcodeInputField"));
    auto* paste = harness.find(QStringLiteral("barcodeInputPaste"));
    auto* search = harness.find(QStringLiteral("barcodeInputSearch"));
    auto* pasteFrame = harness.find(QStringLiteral("barcodeInputPasteFocus"));
    // Search's focus frame is found as a child of the button by its own objectName.
    auto* searchFrame = search->findChild<QQuickItem*>(QStringLiteral("commonButtonFocus"));
    ASSERT_TRUE(pasteFrame && searchFrame);
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(harness.window(), key, modifiers);
    };
    const auto theme = ServiceLocator::instance().get<ThemeCubit>();
    for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        SCOPED_TRACE(mode == ThemeMode::dark ? "dark" : "light");
        theme->setValue(mode);
        // Events are processed so the theme change reaches the QML bindings before any colour is
        // read.
        QCoreApplication::processEvents();
        const QColor primary = (mode == ThemeMode::dark ? AppTheme::darkTheme() : AppTheme::lightTheme()).colors.primary;
        scanner.inserted.clear();
        viewModel.setText(QString());
        harness.click(field);
        press(Qt::Key_Tab);
        EXPECT_TRUE(paste->hasActiveFocus());
        EXPECT_TRUE(pasteFrame->isVisible());
        EXPECT_EQ(QQmlProperty::read(pasteFrame, QStringLiteral("border.color")).value<QColor>(), primary);
        // Space on the focused paste control fills the field, as a click would.
        press(Qt::Key_Space);
        EXPECT_EQ(viewModel.text(), QStringLiteral("4006381333931"));
        press(Qt::Key_Tab);
        EXPECT_TRUE(search->hasActiveFocus());
        // A control's frame is visible only while that control has focus.
        EXPECT_FALSE(pasteFrame->isVisible());
        EXPECT_TRUE(searchFrame->isVisible());
        EXPECT_EQ(QQmlProperty::read(searchFrame, QStringLiteral("border.color")).value<QColor>(), primary);
        // Return on Search submits the pasted code, so exactly one insert is expected on each
        // theme pass.
        press(Qt::Key_Return);
        EXPECT_EQ(scanner.inserted.size(), 1);
        press(Qt::Key_Tab);
        EXPECT_TRUE(field->hasActiveFocus());
        EXPECT_FALSE(searchFrame->isVisible());
        // Shift+Backtab walks the same ring backwards: Search, then paste, then field.
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(search->hasActiveFocus());
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(paste->hasActiveFocus());
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(field->hasActiveFocus());
    }
    // The shared ThemeCubit is put back to light so later tests do not inherit the dark mode.
    theme->setValue(ThemeMode::light);
}

// With an empty clipboard pasting does nothing; what is copied while the sheet is open can be
// pasted at once, and a clipboard emptied again leaves nothing to paste.
TEST_F(BarcodeInputModalTest, PastingFollowsTheClipboardWhileTheSheetIsOpen) {
    ASSERT_TRUE(load());
    // With the clipboard cleared in SetUp, the paste control starts disabled and a click on it
    // leaves the text empty.
    EXPECT_FALSE(viewModel.pasteEnabled());
    harness.click(harness.find(QStringLiteral("barcodeInputPaste")));
    EXPECT_TRUE(viewModel.text().isEmpty());

    QGuiApplication::clipboard()->setText(QStringLiteral("96385074"));
    // The view model's pasteEnabled is polled with waitUntil rather than read once, both when the
    // clipboard is filled and when it is emptied.
    ASSERT_TRUE(test::waitUntil([&] { return viewModel.pasteEnabled(); }));
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(test::waitUntil([&] { return !viewModel.pasteEnabled(); }));

    QGuiApplication::clipboard()->setText(QStringLiteral("96385074"));
    ASSERT_TRUE(test::waitUntil([&] { return viewModel.pasteEnabled(); }));
    harness.click(harness.find(QStringLiteral("barcodeInputPaste")));
    EXPECT_EQ(viewModel.text(), QStringLiteral("96385074"));
}

TEST_F(BarcodeInputModalTest, TheBackIconClosesTheSheet) {
    ASSERT_TRUE(load());
    QSignalSpy closing(harness.root(), SIGNAL(closeRequested()));
    // One click on the back icon must emit exactly one closeRequested.
    harness.click(harness.find(QStringLiteral("barcodeInputBack")));
    EXPECT_EQ(closing.count(), 1);
}

TEST_F(BarcodeInputModalTest, ShowsItsTextsByKey) {
    ASSERT_TRUE(load());
    // Each visible text is compared with its localization key's current value, not with a literal.
    const auto s = S::current();
    EXPECT_EQ(harness.find(QStringLiteral("barcodeInputLabel"))->property("text").toString(), s->mainScreenModalLabel());
    EXPECT_EQ(harness.find(QStringLiteral("barcodeInputField"))->property("placeholderText").toString(),
              s->mainScreenModalPlaceholder());
    EXPECT_EQ(harness.find(QStringLiteral("barcodeInputSearch"))->property("label").toString(),
              s->mainScreenModalSearchButton());
}

// The sheet opens with the keys in its field, outlined in the theme's primary colour: digits typed
// at once land there, and Enter searches.
TEST_F(BarcodeInputModalTest, TheFieldHasTheKeysAsTheSheetOpensAndEnterSearchesWhatIsTyped) {
    // The theme is set to light before loading, so the focused border can be compared with the
    // light primary colour.
    ServiceLocator::instance().get<ThemeCubit>()->setValue(ThemeMode::light);
    ASSERT_TRUE(load());
    auto* field = harness.find(QStringLiteral("barcodeInputField"));
    // Focus reaches the field only after the sheet opens, so it is awaited. The field must also be
    // drawn and usable before keys are sent, and the failure reason is printed if it never is.
    ASSERT_TRUE(test::waitUntil([&] { return field->hasActiveFocus(); }));
    EXPECT_TRUE(test::waitUntil([&] { return static_cast<bool>(test::drawnAndUsable(harness.window(), field)); }))
        << test::drawnAndUsable(harness.window(), field).message();
    auto* border = field->property("background").value<QQuickItem*>();
    ASSERT_TRUE(border);
    EXPECT_EQ(QQmlProperty::read(border, QStringLiteral("border.color")).value<QColor>(),
              AppTheme::lightTheme().colors.primary);
    // No click comes first: the digits land in the field only because it already has the focus.
    test::keyClicks(harness.window(), "4006381333931");
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("4006381333931"));
    QTest::keyClick(harness.window(), Qt::Key_Return);
    ASSERT_EQ(scanner.inserted.size(), 1);
    EXPECT_EQ(scanner.inserted.first()->message(), QStringLiteral("4006381333931"));
}

// The kit's primary button and a field that stands out from the page in both themes.
TEST_F(BarcodeInputModalTest, TheSearchButtonIsPrimaryAndTheFieldIsVisibleInBothThemes) {
    ASSERT_TRUE(load());
    // A click beside the field takes the keys from it, which then shows its own border.
    harness.click(qobject_cast<QQuickItem*>(harness.root()));
    const auto theme = ServiceLocator::instance().get<ThemeCubit>();
    for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        theme->setValue(mode);
        QCoreApplication::processEvents();
        const ThemeData& data = mode == ThemeMode::dark ? AppTheme::darkTheme() : AppTheme::lightTheme();
        auto* search = harness.find(QStringLiteral("barcodeInputSearch"));
        EXPECT_EQ(search->property("buttonType").toString(), QStringLiteral("primary"));
        EXPECT_EQ(search->property("color").value<QColor>(), data.colors.primary);
        auto* field = harness.find(QStringLiteral("barcodeInputField"));
        auto* border = field->property("background").value<QQuickItem*>();
        ASSERT_TRUE(border);
        EXPECT_EQ(QQmlProperty::read(border, QStringLiteral("border.color")).value<QColor>(), data.inputBorder);
        // The unfocused border must differ from the surface colour, or the field would not stand
        // out from the page.
        EXPECT_NE(data.inputBorder, data.colors.surface);
        // The field's text colour must follow the theme's text colour in both modes.
        EXPECT_EQ(field->property("color").value<QColor>(), data.text);
    }
    // Screenshots are saved in each theme, with a 100 ms pause so the switch has been drawn.
    test::saveThemedScreenshots(harness, [&](ThemeMode mode) { theme->setValue(mode); }, QStringLiteral("scanner"),
                                QStringLiteral("barcode_input_modal"), std::chrono::milliseconds(100));
}

}  // namespace
