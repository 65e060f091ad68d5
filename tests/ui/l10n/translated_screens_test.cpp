/*
 * Paints the app's screens in each catalog's locale and fails on any text that does not show
 * whole. Each parameter is a locale name. SetUp makes the device prefer that language and checks
 * that Intl followed it. Each test then shows its screens in the light and dark themes. It walks
 * the item tree for texts that are elided or painted beyond their boxes, and the last test also
 * looks for catalog keys shown raw and for glyphs no font draws. A screenshot is saved for each
 * screen and theme. TearDown unwinds the shell, the router and the language so the next locale
 * starts clean.
 */
#include "application/settings/theme_cubit.h"
#include "application/shell/main_screen_cubit.h"
#include "core/di/configure_dependencies.h"
#include "domain/preferences/local_storage_service.h"
#include "fakes/recording_scanner.h"
#include "platform/sharing/desktop_share_sheet.h"
#include "resources/l10n/intl.h"
#include "resources/l10n/localizations.h"
#include "support/navigator_motion.h"
#include "support/qml_harness.h"
#include "support/settle.h"
#include "support/test_paths.h"
#include "support/themed_screenshots.h"
#include "support/wait_for.h"
#include "ui/scanner/barcode_input_modal_view_model.h"
#include "ui/codes/tivora_icons.h"
#include "ui/creation/code_box_data.h"
#include "ui/creation/code_creation_params.h"
#include "ui/shell/app_router.h"
#include "ui/shell/image_providers.h"
#include "ui/shell/shell_qml_types.h"
#include "ui/shell/splash_screen_controller.h"
#include "ui/theme/theme_object.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGlyphRun>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextLayout>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

namespace {

// The locales whose screens are painted, as the system would name them: every catalog's, in groups
// that run as processes of their own.
const char* const kLocalesA[] = {"da_DK", "de_DE", "en_US"};
// The 21 locales are split into seven instantiations of three, so that each group can run as its
// own process.
const char* const kLocalesB[] = {"es_ES", "fi_FI", "fr_FR"};
const char* const kLocalesC[] = {"hu_HU", "id_ID", "it_IT"};
const char* const kLocalesD[] = {"ja_JP", "ko_KR", "nb_NO"};
const char* const kLocalesE[] = {"nl_NL", "pt_BR", "ro_RO"};
const char* const kLocalesF[] = {"ru_RU", "sv_SE", "tr_TR"};
const char* const kLocalesG[] = {"vi_VN", "zh_CN", "zh_TW"};

// Makes the device prefer the locale's language, as a user changing the phone's language does.
void preferLanguages(const Localizations::PreferredLanguages& languages) {
    // The LocaleChange event makes Localizations react just as it does to a real system change.
    // Waiting on loadPreferred afterwards guarantees the new S is current before any screen loads.
    Localizations::instance().setPreferredLanguages(languages);
    QEvent localeChange(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &localeChange);
    test::waitFor(Localizations::instance().loadPreferred());
}

// Only QQuickText counts here. Text inputs are checked for broken texts but not for width.
bool isTextItem(const QQuickItem* item) {
    return item->inherits("QQuickText");
}

// Every shown text that is elided though the window is wide enough to show it whole, or that is
// painted wider than its own box or beyond the box of a sized parent (the tab it labels, the sheet,
// the window): "screen: text".
void collectCutTexts(QQuickItem* item, const QString& screen, QStringList* cut) {
    // An invisible or transparent item hides its whole subtree, so the walk does not descend.
    if (!item->isVisible() || item->opacity() == 0)
        return;
    const QQuickItem* window = item->window()->contentItem();
    const bool truncated = item->property("truncated").toBool();
    // A truncated text counts as elided only when its full implicit width would fit in the window,
    // with half a pixel of tolerance. A truncated text wider than the window is passed over by the
    // condition below.
    const bool elided = truncated && item->implicitWidth() <= window->width() + 0.5;
    if (isTextItem(item) && !item->property("text").toString().isEmpty() && (!truncated || elided)) {
        const qreal contentWidth = item->property("contentWidth").toReal();
        // Uses the wider of the box and the laid-out content, so overflow to the right is part of
        // the painted rectangle.
        const QRectF painted = item->mapRectToScene(QRectF(0, 0, qMax(item->width(), contentWidth), item->height()));
        if (!painted.intersects(window->mapRectToScene(window->boundingRect())))
            return;  // an off-screen page is not painted
        // Suppose a text's content is 100 wide in a 100-wide box at x 10, inside a parent spanning
        // 0 to 105. The text starts out fitting, but its right edge of 110 exceeds 105.5, so it is
        // reported.
        bool fits = !elided && contentWidth <= item->width() + 0.5;
        for (QQuickItem* parent = item->parentItem(); parent && fits; parent = parent->parentItem()) {
            // A parent of zero width is taken as unsized, such as a plain container, and is
            // skipped rather than treated as something the text overflows.
            if (parent->width() <= 0)
                continue;
            // The item's own box: a text input's bounding rectangle is only its text's.
            const QRectF box = parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height()));
            fits = painted.left() >= box.left() - 0.5 && painted.right() <= box.right() + 0.5;
        }
        if (!fits)
            cut->append(screen + (elided ? QStringLiteral(": elided ") : QStringLiteral(": ")) + item->property("text").toString());
    }
    // The walk continues into children even below a text that was reported, so each nested item is
    // still checked.
    for (QQuickItem* child : item->childItems())
        collectCutTexts(child, screen, cut);
}

// Shown texts that are a catalog's key rather than its message, or hold a character that no font
// draws (a box): "screen: text".
void collectBrokenTexts(QQuickItem* item, const QString& screen, const QSet<QString>& keys, QStringList* broken) {
    if (!item->isVisible() || item->opacity() == 0)
        return;
    const QString text = item->property("text").toString();
    // Unlike collectCutTexts, this also covers QQuickTextInput, since an input's text can also be
    // a raw key or hold a missing glyph.
    if ((isTextItem(item) || item->inherits("QQuickTextInput")) && !text.isEmpty()) {
        if (keys.contains(text))
            broken->append(screen + QStringLiteral(": key ") + text);
        // Lays the text out in the item's own font, so font fallback is applied as it is on
        // screen.
        QTextLayout layout(text, item->property("font").value<QFont>());
        layout.beginLayout();
        // Creates lines until the layout reports none left, so glyphRuns below covers the whole
        // text.
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            // Glyph index 0 is a font's .notdef glyph, the box drawn for a character the font
            // lacks.
            if (run.glyphIndexes().contains(0)) {
                broken->append(screen + QStringLiteral(": box in ") + text);
                break;
            }
        }
    }
    for (QQuickItem* child : item->childItems())
        collectBrokenTexts(child, screen, keys, broken);
}

// Whether a page of a navigator in the item is still sliding or fading in.
bool navigatorBusy(QQuickItem* item) {
    // Recurses through every child, so a moving navigator anywhere in the tree counts as busy.
    if (test::isMovingNavigator(item))
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), navigatorBusy);
}

// The message keys of the default catalog that no message of it equals.
QSet<QString> catalogKeys() {
    // Reads the en_US source file rather than the compiled catalog, and resolves the path from the
    // source directory.
    QFile file(test::sourceDir() + QStringLiteral("/app/resources/l10n/en_US.json"));
    // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
    // value. A failed open yields an empty set.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject catalog = QJsonDocument::fromJson(file.readAll()).object();
    QSet<QString> keys;
    for (auto entry = catalog.begin(); entry != catalog.end(); ++entry)
        keys.insert(entry.key());
    // Removes every key that equals some English message, so a shown text equal to such a message
    // is not reported as a raw key.
    for (const auto& message : catalog)
        keys.remove(message.toString());
    return keys;
}

class TranslatedScreensTest : public ::testing::TestWithParam<const char*> {
protected:
    // The QML types are registered once for the suite, before any engine loads.
    static void SetUpTestSuite() {
        Localizations::exposeToQml();
        ThemeObject::exposeToQml();
    }

    void SetUp() override {
        test::waitFor(configureDependencies(locator));
        // Turns the catalog name into a device-style tag, so "da_DK" becomes "da-DK".
        const QStringList language{QString::fromLatin1(GetParam()).replace(QLatin1Char('_'), QLatin1Char('-'))};
        preferLanguages([language] { return language; });
        // The screens speak the language even after another locale's test: nothing cached it.
        ASSERT_EQ(Intl::defaultLocale().section(QLatin1Char('_'), 0, 0), language.first().section(QLatin1Char('-'), 0, 0));
        SplashScreenController::setAnimationDuration(20);
    }

    // The order matters. The shell goes first, then every root page the router singleton still
    // holds, then the pending events. After that the system's own languages are restored, and the
    // locator is reset last.
    void TearDown() override {
        shell.reset();
        AppRouter& router = AppRouter::instance();
        while (!router.rootPages().isEmpty())
            router.pop();
        QCoreApplication::processEvents();
        preferLanguages(&Localizations::systemPreferredLanguages);
        locator.reset();
    }

    // Names the file in the l10n screenshot folder after the locale, the screen and the theme.
    QString pictureName(const QString& screen, ThemeMode mode) const {
        return test::screenshotFolder(QStringLiteral("l10n")) +
               QStringLiteral("/%1_%2_%3.png").arg(QString::fromLatin1(GetParam()), screen, themeModeName(mode));
    }

    // Once the events of the last step have run and the window has laid its texts out.
    static void laidOut(QQuickWindow* window) {
        test::settle();
        QQuickTest::qWaitForPolish(window);
    }

    void setTheme(ThemeMode mode) {
        locator.get<ThemeCubit>()->setValue(mode);
        test::settle();
    }

    // A reference to the process-wide locator, so the fixture and the shell share one set of
    // services.
    ServiceLocator& locator = ServiceLocator::instance();
    // Optional, so only the tests that show the shell create it, and TearDown can drop it either
    // way.
    std::optional<test::QmlHarness> shell;
};

// Each visible tab is shown in both themes. Screen names are "tab_" followed by the tab's path
// without its leading slash.
TEST_P(TranslatedScreensTest, EveryTabOfTheShellShowsItsTextsWhole) {
    shell.emplace();
    exposeShellToQml(shell->engine());
    ASSERT_TRUE(shell->load(QUrl(QStringLiteral("qrc:/app/ui/shell/Tivora.qml")))) << shell->errors().join('\n').toStdString();
    ASSERT_TRUE(test::waitUntil([] { return AppRouter::instance().location() == QLatin1String("/camera"); }));

    QStringList cut;
    auto cubit = locator.get<MainScreenCubit>();
    for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        setTheme(mode);
        for (TabScreen tab : visibleTabScreens(false)) {
            cubit->setScreen(tab);
            const QString screen = QStringLiteral("tab_") + tabScreenPath(tab).mid(1);
            laidOut(shell->window());
            collectCutTexts(shell->window()->contentItem(), screen, &cut);
            EXPECT_TRUE(shell->grabTo(pictureName(screen, mode)));
        }
    }
    // The same cut text shows up in both themes, so it is reported once.
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

TEST_P(TranslatedScreensTest, TheManualEntrySheetShowsItsTextsWhole) {
    QStringList cut;
    for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        setTheme(mode);
        test::RecordingScanner scanner;
        // A new scanner, view model and harness are made for each theme, so the toast of the first
        // round cannot carry into the second.
        BarcodeInputModalViewModel viewModel{{&scanner}};
        test::QmlHarness harness;
        installImageProviders(harness.engine());
        ASSERT_TRUE(harness.load(QUrl(QStringLiteral("qrc:/app/ui/scanner/BarcodeInputModal.qml")),
                                 {{QStringLiteral("viewModel"), QVariant::fromValue<QObject*>(&viewModel)}}))
            << harness.errors().join('\n').toStdString();
        viewModel.setText(QStringLiteral("12345"));
        viewModel.submit();  // shows the toast of an invalid code
        laidOut(harness.window());
        collectCutTexts(harness.window()->contentItem(), QStringLiteral("manual_entry"), &cut);
        EXPECT_TRUE(harness.grabTo(pictureName(QStringLiteral("manual_entry"), mode)));
    }
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

TEST_P(TranslatedScreensTest, TheNoConnectionDialogShowsItsTextsWhole) {
    QStringList cut;
    for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        setTheme(mode);
        test::QmlHarness harness;
        exposeShellToQml(harness.engine());
        // The dialog is wrapped in a plain Item loaded from text, so it is shown on its own
        // without the shell.
        ASSERT_TRUE(harness.loadText("import QtQuick\nimport \"qrc:/app/ui/widgets\"\n"
                                     "Item { CommonNoConnectionDialog {} }\n"))
            << harness.errors().join('\n').toStdString();
        auto* dialog = harness.find<QObject>(QStringLiteral("noConnectionDialog"));
        ASSERT_TRUE(dialog);
        // The dialog is opened through its QML "open" method. The test then waits for "opened", so
        // the check reads the dialog after it has opened rather than mid-transition.
        QMetaObject::invokeMethod(dialog, "open");
        ASSERT_TRUE(test::waitUntil([&] { return dialog->property("opened").toBool(); }));
        laidOut(harness.window());
        collectCutTexts(harness.window()->contentItem(), QStringLiteral("no_connection"), &cut);
        EXPECT_TRUE(harness.grabTo(pictureName(QStringLiteral("no_connection"), mode)));
    }
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

TEST_P(TranslatedScreensTest, TheShareSheetShowsTheSharedAppTextsWhole) {
    // Takes S once, so both themes share the same body and subject texts.
    const auto s = S::current();
    shell.emplace();
    exposeShellToQml(shell->engine());
    ASSERT_TRUE(shell->loadText("import QtQuick\nItem {}")) << shell->errors().join('\n').toStdString();
    QStringList cut;
    for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        setTheme(mode);
        DesktopShareSheet sheet{locator.get<LocalStorageService>()};
        auto shared = sheet.present(ShareRequest{s->shareAppBody(), s->shareAppSubject(), {}, {}});
        // The sheet appears in the shell's window, so the test waits until an opened item named
        // "shareSheet" is found there.
        ASSERT_TRUE(test::waitUntil([&] {
            auto* shown = shell->window()->contentItem()->findChild<QObject*>(QStringLiteral("shareSheet"));
            return shown && shown->property("opened").toBool();
        }));
        collectCutTexts(shell->window()->contentItem(), QStringLiteral("share_sheet"), &cut);
        EXPECT_TRUE(shell->grabTo(pictureName(QStringLiteral("share_sheet"), mode)));
        shell->click(shell->find(QStringLiteral("shareSheetClose")));
        // The presentation must finish as dismissed after the close button is clicked, before the
        // next theme opens a new sheet.
        EXPECT_EQ(test::waitFor(std::move(shared)), ShareOutcome::dismissed);
    }
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

// Every screen the router reaches without a scan: the settings' pages, help and contact, the
// first-run screens and the creation form of every kind.
TEST_P(TranslatedScreensTest, EveryScreenShowsItsTextsWholeWithNoKeyOrBox) {
    shell.emplace();
    exposeShellToQml(shell->engine());
    ASSERT_TRUE(shell->load(QUrl(QStringLiteral("qrc:/app/ui/shell/Tivora.qml")))) << shell->errors().join('\n').toStdString();
    AppRouter& router = AppRouter::instance();
    ASSERT_TRUE(test::waitUntil([&router] { return router.location() == QLatin1String("/camera"); }));

    struct Screen {
        QString name, location;
        QVariant extra;
    };
    std::vector<Screen> screens{{QStringLiteral("help"), QStringLiteral("/settings/help"), {}},
                                {QStringLiteral("contact"), QStringLiteral("/settings/contact"), {}},
                                {QStringLiteral("themes"), QStringLiteral("/settings/themes"), {}},
                                {QStringLiteral("licenses"), QStringLiteral("/settings/licenses"), {}},
                                {QStringLiteral("onboarding"), QStringLiteral("/onboarding_screen"), {}},
                                {QStringLiteral("consent"), QStringLiteral("/dma"), {}}};
    using Type = CodeObjectDataType;
    // The creation form serves all 24 kinds at one location. Only the extra, which carries the
    // kind and its icon, tells the screens apart.
    for (Type type : {Type::wifi, Type::email, Type::url, Type::phoneNumber, Type::sms, Type::vcard, Type::contact,
                      Type::text, Type::location, Type::calendar, Type::instagram, Type::facebook, Type::spotify,
                      Type::twitter, Type::whatsapp, Type::viber, Type::snapchat, Type::tiktok, Type::bluesky,
                      Type::linkedin, Type::barcodeEan8, Type::barcodeEan13, Type::barcodeUpcA, Type::barcodeUpcE})
        screens.push_back({QStringLiteral("create_") + CodeObjectDataTypes::toString(type),
                           QStringLiteral("/code-creation-menu/code-creation"),
                           QVariant::fromValue(CodeCreationParams{type, CodeBoxData::of(type).icon})});

    const QSet<QString> keys = catalogKeys();
    QStringList cut;
    QStringList broken;
    for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        setTheme(mode);
        // A navigation is complete only when the router reports the location and no page is still
        // sliding or fading in.
        const auto goTo = [&](const QString& location, const QVariant& extra) {
            router.go(location, extra);
            return test::waitUntil([&] {
                return router.location() == location && !navigatorBusy(shell->window()->contentItem());
            });
        };
        for (const Screen& screen : screens) {
            // The forms are laid out alike in both themes; the form views' own tests paint them dark.
            const bool form = screen.name.startsWith(QLatin1String("create_"));
            if (form && mode == ThemeMode::dark)
                continue;
            // A location already shown is not opened again for another extra: from its tab first.
            if (router.location() == screen.location) {
                EXPECT_TRUE(goTo(QStringLiteral("/code-creation-menu"), {}));
            }
            // Failures name the screen, so a missed navigation can be traced to its entry in the
            // list.
            EXPECT_TRUE(goTo(screen.location, screen.extra)) << screen.name.toStdString();
            laidOut(shell->window());
            collectCutTexts(shell->window()->contentItem(), screen.name, &cut);
            collectBrokenTexts(shell->window()->contentItem(), screen.name, keys, &broken);
            EXPECT_TRUE(shell->grabTo(pictureName(screen.name, mode)));
        }
    }
    // Duplicates are removed because each light and dark pass reports the same faults.
    cut.removeDuplicates();
    broken.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    EXPECT_TRUE(broken.isEmpty()) << broken.join('\n').toStdString();
}

// Names each instance after its locale, so a failure reads for example
// "LocalesA/TranslatedScreensTest.…/da_DK".
const auto localeName = [](const auto& info) { return std::string(info.param); };
INSTANTIATE_TEST_SUITE_P(LocalesA, TranslatedScreensTest, ::testing::ValuesIn(kLocalesA), localeName);
INSTANTIATE_TEST_SUITE_P(LocalesB, TranslatedScreensTest, ::testing::ValuesIn(kLocalesB), localeName);
INSTANTIATE_TEST_SUITE_P(LocalesC, TranslatedScreensTest, ::testing::ValuesIn(kLocalesC), localeName);
INSTANTIATE_TEST_SUITE_P(LocalesD, TranslatedScreensTest, ::testing::ValuesIn(kLocalesD), localeName);
INSTANTIATE_TEST_SUITE_P(LocalesE, TranslatedScreensTest, ::testing::ValuesIn(kLocalesE), localeName);
INSTANTIATE_TEST_SUITE_P(LocalesF, TranslatedScreensTest, ::testing::ValuesIn(kLocalesF), localeName);
INSTANTIATE_TEST_SUITE_P(LocalesG, TranslatedScreensTest, ::testing::ValuesIn(kLocalesG), localeName);

}  // namespace
