/*
 * Checks the creation menu screen on top of the real container. openMenu loads the QML menu at a
 * chosen width. buttonsOf reads the visible kind buttons of one section from their object names,
 * and button and at find a kind's button and its scene position. The tests cover button order, the
 * three-per-row layout at two widths, a long Russian label, collapsing a section, the analytics
 * and navigation of a tap, and the banner slot switching off through remote config.
 */
#include "code_creation_fixture.h"

#include "domain/config/app_config_service.h"
#include "resources/l10n/s.h"

#include <QFont>

namespace {

// The creation menu over the real container.
class CodeCreationMenuTest : public test::CodeCreationTest {
protected:
    // Unlike openCreation it adds no overlay hosts, since the menu opens no sheet; the size is
    // still set so that positions can be compared across widths.
    bool openMenu(int width = 390) {
        const bool loaded = harness.load(QUrl(QStringLiteral("qrc:/app/ui/creation/CodeCreationMenuScreen.qml")),
                                         {{QStringLiteral("pageLocation"), QStringLiteral("/code-creation-menu")}});
        EXPECT_TRUE(loaded) << harness.errors().join('\n').toStdString();
        harness.window()->resize(width, 844);
        qobject_cast<QQuickItem*>(harness.root())->setSize(QSizeF(width, 844));
        settle();
        return loaded;
    }

    // Only visible buttons are listed, so a collapsed section gives an empty list.
    QStringList buttonsOf(const QString& section) {
        QStringList types;
        auto* flow = item(section)->findChild<QQuickItem*>(QStringLiteral("sectionButtons"));
        for (QQuickItem* child : flow->childItems())
            if (child->objectName().startsWith(QLatin1String("createCode_")) && child->isVisible())
                types << child->objectName().mid(11);
        return types;
    }
    QQuickItem* button(const QString& type) { return item(QStringLiteral("createCode_") + type); }
    QPointF at(const QString& type) { return button(type)->mapToScene(QPointF(0, 0)); }
};

TEST_F(CodeCreationMenuTest, KindsComeInTheirOrderThreeToARow) {
    ASSERT_TRUE(openMenu());
    EXPECT_EQ(buttonsOf(QStringLiteral("qrSection")),
              (QStringList{"wifi", "email", "url", "phoneNumber", "sms", "vcard", "contact", "text", "location",
                           "calendar", "instagram", "facebook", "spotify", "twitter", "whatsapp", "viber", "snapchat",
                           "tiktok", "bluesky", "linkedin"}));
    EXPECT_EQ(buttonsOf(QStringLiteral("barcodeSection")),
              (QStringList{"barcodeEan8", "barcodeEan13", "barcodeUpcA", "barcodeUpcE"}));
    EXPECT_EQ(button(QStringLiteral("url"))->findChild<QQuickItem*>(QStringLiteral("createCodeButtonLabel"))
                  ->property("text").toString(),
              QStringLiteral("URL"));
    auto* title = item(QStringLiteral("qrSection"))->findChild<QQuickItem*>(QStringLiteral("sectionTitle"));
    ASSERT_TRUE(title);
    const QFont titleFont = title->property("font").value<QFont>();
    EXPECT_EQ(titleFont.pixelSize(), 20);
    EXPECT_EQ(titleFont.weight(), QFont::Bold);
    saveCreationScreenshots(QStringLiteral("menu"));

    // The 40-point narrower window takes 20 from each of the two gaps in a row of three, which is
    // why the expected gap falls from 22 to 2.
    for (const auto& [width, gap] : {std::pair{360, 22.0}, std::pair{320, 2.0}}) {
        ASSERT_TRUE(openMenu(width));
        EXPECT_DOUBLE_EQ(at(QStringLiteral("email")).x() - at(QStringLiteral("wifi")).x(), 84 + gap) << width;
        // Three to a row: the fourth starts the next row, 28 points under the first.
        EXPECT_DOUBLE_EQ(at(QStringLiteral("phoneNumber")).x(), at(QStringLiteral("wifi")).x()) << width;
        EXPECT_DOUBLE_EQ(at(QStringLiteral("phoneNumber")).y() - at(QStringLiteral("wifi")).y(),
                         button(QStringLiteral("wifi"))->height() + 28);
        // Seven rows, the last of two; the barcodes in two rows.
        EXPECT_DOUBLE_EQ(at(QStringLiteral("linkedin")).y(), at(QStringLiteral("bluesky")).y());
        // The four barcodes fill one row of three and start a second, so the fourth shares the
        // first one's x.
        EXPECT_DOUBLE_EQ(at(QStringLiteral("barcodeUpcE")).x(), at(QStringLiteral("barcodeEan8")).x());
    }
}

TEST_F(CodeCreationMenuTest, ALongNameKeepsItsWordWholeOnOneLine) {
    // The catalogue is switched to Russian before the menu loads so that the labels are built in
    // that language; the test switches back to English at the end because the catalogue is shared.
    test::waitFor(S::load(LocaleId{QStringLiteral("ru"), {}, QStringLiteral("RU")}));
    ASSERT_TRUE(openMenu(360));
    auto* label = button(QStringLiteral("location"))->findChild<QQuickItem*>(QStringLiteral("createCodeButtonLabel"));
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("Местоположение"));
    EXPECT_EQ(label->property("lineCount").toInt(), 1);
    // A single line whose content width fits the label shows that the word was neither wrapped nor
    // clipped.
    EXPECT_LE(label->property("contentWidth").toReal(), label->width());
    // Inside the card.
    auto* card = item(QStringLiteral("qrSection"));
    EXPECT_LE(label->mapToItem(card, QPointF(label->width(), 0)).x(), card->width());
    saveCreationScreenshots(QStringLiteral("menu_ru"));
    test::waitFor(S::load(LocaleId{QStringLiteral("en"), {}, QStringLiteral("US")}));
}

TEST_F(CodeCreationMenuTest, CollapsingOneSectionHidesOnlyItsButtons) {
    ASSERT_TRUE(openMenu());
    auto* qrSection = item(QStringLiteral("qrSection"));
    auto* arrow = qrSection->findChild<QQuickItem*>(QStringLiteral("sectionArrow"));
    ASSERT_TRUE(arrow);
    harness.click(qrSection->findChild<QQuickItem*>(QStringLiteral("sectionHeader")));
    // Visibility changes at once on the click, while the arrow animates, which is why only the
    // rotation is awaited.
    EXPECT_FALSE(button(QStringLiteral("wifi"))->isVisible());
    EXPECT_TRUE(test::waitUntil([&] { return arrow->rotation() == 0; })) << arrow->rotation();
    // The barcode section is untouched, which shows that each header collapses only its own
    // section.
    EXPECT_TRUE(button(QStringLiteral("barcodeEan8"))->isVisible());
    harness.click(qrSection->findChild<QQuickItem*>(QStringLiteral("sectionHeader")));
    EXPECT_TRUE(button(QStringLiteral("wifi"))->isVisible());
    EXPECT_TRUE(test::waitUntil([&] { return arrow->rotation() == 180; })) << arrow->rotation();
}

TEST_F(CodeCreationMenuTest, ATapLogsTheKindClicksAndOpensItsCreationScreen) {
    // The menu route is entered first so that the tap pushes the creation route under it, and the
    // new page is then read from the shell stack.
    AppRouter::instance().go(QStringLiteral("/code-creation-menu"));
    ASSERT_TRUE(openMenu());
    // The barcodes come into view once the first section is collapsed.
    harness.click(item(QStringLiteral("qrSection"))->findChild<QQuickItem*>(QStringLiteral("sectionHeader")));
    harness.click(button(QStringLiteral("barcodeUpcE")));
    settle();
    const auto logged = events(QStringLiteral("create_code_button_type"));
    ASSERT_EQ(logged.size(), 1);
    EXPECT_EQ(logged.first().parameters->value("created_codes_type"), Value("barcodeUpcE"));
    // A single selection haptic is also expected for the tap.
    EXPECT_EQ(haptics->impacts, QStringList{QStringLiteral("selection")});
    ASSERT_TRUE(test::waitUntil(
        [] { return AppRouter::instance().location() == QLatin1String("/code-creation-menu/code-creation"); }));
    const auto params = AppRouter::instance().shellPages().last().toMap().value(QStringLiteral("extra")).value<CodeCreationParams>();
    EXPECT_EQ(params.type, CodeObjectDataType::barcodeUpcE);
    EXPECT_EQ(params.icon, char32_t(0xE808));
}

TEST_F(CodeCreationMenuTest, TheBannerSlotFollowsTheRemoteSwitch) {
    ASSERT_TRUE(openMenu());
    EXPECT_TRUE(item(QStringLiteral("creationMenuBanner"))->property("active").toBool());

    // Remote config is turned off and the persistent map is replaced, so after the rebuild the
    // banner flag reads 0 and getBool gives false.
    storage->writeInMemory(QStringLiteral("REMOTE_CONFIG_ACTIVE"), false);
    storage->writeInMemory(QStringLiteral("PERSISTENT_MAP"), ValueMap{{QStringLiteral("ad_banner_show"), 0}});
    rebuild();
    ASSERT_FALSE(locator.get<AppConfigService>()->getBool(QStringLiteral("ad_banner_show")));
    ASSERT_TRUE(openMenu());
    EXPECT_FALSE(item(QStringLiteral("creationMenuBanner"))->property("active").toBool());
    auto* scroll = item(QStringLiteral("creationMenuScroll"));
    // With no banner, the scroll area ends at the window's 844-point bottom.
    EXPECT_DOUBLE_EQ(scroll->mapToScene(QPointF(0, scroll->height())).y(), 844);
}

}  // namespace
