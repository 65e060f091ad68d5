#include "application/settings/theme_cubit.h"
#include "application/shell/main_screen_cubit.h"
#include "core/di/configure_dependencies.h"
#include "fakes/recording_scanner.h"
#include "platform/sharing/desktop_share_sheet.h"
#include "resources/l10n/intl.h"
#include "resources/l10n/localizations.h"
#include "support/qml_harness.h"
#include "support/themed_screenshots.h"
#include "support/wait_for.h"
#include "ui/scanner/barcode_input_modal_view_model.h"
#include "ui/shell/app_router.h"
#include "ui/shell/image_providers.h"
#include "ui/shell/shell_qml_types.h"
#include "ui/shell/splash_screen_controller.h"
#include "ui/theme/theme_object.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

namespace {

// The locales whose screens are painted, as the system would name them.
const char* const kLocales[] = {"de_DE", "fi_FI", "ja_JP", "ko_KR", "nl_NL", "pt_BR",
                                "ru_RU", "tr_TR", "vi_VN", "zh_CN", "zh_TW"};

// Makes the device prefer the locale's language, as a user changing the phone's language does.
void preferLanguages(const Localizations::PreferredLanguages& languages) {
    Localizations::instance().setPreferredLanguages(languages);
    QEvent localeChange(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &localeChange);
    test::waitFor(Localizations::instance().loadPreferred());
}

bool isTextItem(const QQuickItem* item) {
    return item->inherits("QQuickText");
}

// Every shown text that is painted wider than its own box, or beyond the box of a sized parent
// (the tab it labels, the sheet, the window), without being elided: "screen: text".
void collectCutTexts(QQuickItem* item, const QString& screen, QStringList* cut) {
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (isTextItem(item) && !item->property("text").toString().isEmpty() && !item->property("truncated").toBool()) {
        const qreal contentWidth = item->property("contentWidth").toReal();
        const QRectF painted = item->mapRectToScene(QRectF(0, 0, qMax(item->width(), contentWidth), item->height()));
        const QQuickItem* window = item->window()->contentItem();
        if (!painted.intersects(window->mapRectToScene(window->boundingRect())))
            return;  // an off-screen page is not painted
        bool fits = contentWidth <= item->width() + 0.5;
        for (QQuickItem* parent = item->parentItem(); parent && fits; parent = parent->parentItem()) {
            if (parent->width() <= 0)
                continue;
            // The item's own box: a text input's bounding rectangle is only its text's.
            const QRectF box = parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height()));
            fits = painted.left() >= box.left() - 0.5 && painted.right() <= box.right() + 0.5;
        }
        if (!fits)
            cut->append(screen + QStringLiteral(": ") + item->property("text").toString());
    }
    for (QQuickItem* child : item->childItems())
        collectCutTexts(child, screen, cut);
}

class TranslatedScreensTest : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() {
        Localizations::exposeToQml();
        ThemeObject::exposeToQml();
    }

    void SetUp() override {
        test::waitFor(configureDependencies(locator));
        const QStringList language{QString::fromLatin1(GetParam()).replace(QLatin1Char('_'), QLatin1Char('-'))};
        preferLanguages([language] { return language; });
        // The screens speak the language even after another locale's test: nothing cached it.
        ASSERT_EQ(Intl::defaultLocale().section(QLatin1Char('_'), 0, 0), language.first().section(QLatin1Char('-'), 0, 0));
        SplashScreenController::setAnimationDuration(20);
    }

    void TearDown() override {
        shell.reset();
        AppRouter& router = AppRouter::instance();
        while (!router.rootPages().isEmpty())
            router.pop();
        QCoreApplication::processEvents();
        preferLanguages(&Localizations::systemPreferredLanguages);
        locator.reset();
    }

    QString pictureName(const QString& screen, ThemeMode mode) const {
        return test::screenshotFolder(QStringLiteral("l10n")) +
               QStringLiteral("/%1_%2_%3.png").arg(QString::fromLatin1(GetParam()), screen, themeModeName(mode));
    }

    void setTheme(ThemeMode mode) {
        locator.get<ThemeCubit>()->setValue(mode);
        QTest::qWait(100);
    }

    ServiceLocator& locator = ServiceLocator::instance();
    std::optional<test::QmlHarness> shell;
};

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
            QTest::qWait(400);
            collectCutTexts(shell->window()->contentItem(), screen, &cut);
            EXPECT_TRUE(shell->grabTo(pictureName(screen, mode)));
        }
    }
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

TEST_P(TranslatedScreensTest, TheManualEntrySheetShowsItsTextsWhole) {
    QStringList cut;
    for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        setTheme(mode);
        test::RecordingScanner scanner;
        BarcodeInputModalViewModel viewModel{{&scanner}};
        test::QmlHarness harness;
        installImageProviders(harness.engine());
        ASSERT_TRUE(harness.load(QUrl(QStringLiteral("qrc:/app/ui/scanner/BarcodeInputModal.qml")),
                                 {{QStringLiteral("viewModel"), QVariant::fromValue<QObject*>(&viewModel)}}))
            << harness.errors().join('\n').toStdString();
        viewModel.setText(QStringLiteral("12345"));
        viewModel.submit();  // shows the toast of an invalid code
        QTest::qWait(100);
        collectCutTexts(harness.window()->contentItem(), QStringLiteral("manual_entry"), &cut);
        EXPECT_TRUE(harness.grabTo(pictureName(QStringLiteral("manual_entry"), mode)));
    }
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

TEST_P(TranslatedScreensTest, TheShareSheetShowsTheSharedAppTextsWhole) {
    const auto s = S::current();
    shell.emplace();
    exposeShellToQml(shell->engine());
    ASSERT_TRUE(shell->loadText("import QtQuick\nItem {}")) << shell->errors().join('\n').toStdString();
    QStringList cut;
    for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        setTheme(mode);
        DesktopShareSheet sheet;
        auto shared = sheet.present(ShareRequest{s->shareAppBody(), s->shareAppSubject(), {}, {}});
        ASSERT_TRUE(test::waitUntil([&] {
            auto* shown = shell->window()->contentItem()->findChild<QObject*>(QStringLiteral("shareSheet"));
            return shown && shown->property("opened").toBool();
        }));
        collectCutTexts(shell->window()->contentItem(), QStringLiteral("share_sheet"), &cut);
        EXPECT_TRUE(shell->grabTo(pictureName(QStringLiteral("share_sheet"), mode)));
        shell->click(shell->find(QStringLiteral("shareSheetClose")));
        EXPECT_EQ(test::waitFor(std::move(shared)), ShareOutcome::dismissed);
    }
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, TranslatedScreensTest, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
