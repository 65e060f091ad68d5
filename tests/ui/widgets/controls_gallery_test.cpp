/*
 * Gallery tests for the shared controls. Each test shows a QML snippet in the gallery page, finds
 * items by objectName and checks their measured sizes and state. It then drives clicks, key
 * presses and typing through the harness and saves screenshots. Counters and lists on the page
 * record which handlers fired and with what, so each check reads a page property after acting.
 */
#include "ui/flows/drawn_check.h"
#include "widget_gallery.h"

#include <QFont>
#include <QQmlProperty>

namespace {

using ControlsGalleryTest = test::WidgetGallery;

TEST_F(ControlsGalleryTest, ButtonsOfEveryTypeReactToTapsUnlessDisabled) {
    ASSERT_TRUE(show(R"(
        property int taps: 0
        Column {
            x: 16; y: 16; width: 358; spacing: 16
            CommonButton { objectName: "primary"; width: parent.width; label: "Save"; onClicked: page.taps++ }
            CommonButton { objectName: "outlined"; width: parent.width; label: "Try Again"; buttonType: "outlined"; onClicked: page.taps++ }
            CommonButton { objectName: "error"; width: parent.width; label: "Delete"; buttonType: "error"; onClicked: page.taps++ }
            CommonButton { objectName: "text"; label: "Cancel"; buttonType: "text"; onClicked: page.taps++ }
            CommonButton { objectName: "disabled"; width: parent.width; label: "Disabled"; enabled: false; onClicked: page.taps++ }
        })"));
    // The text button has no fill, so its height is taken as the bare label height; the filled
    // button adds 16 to it.
    const qreal labelHeight = item("text")->height();
    EXPECT_EQ(item("primary")->height(), labelHeight + 16);
    // Filled buttons round their corners at 8.
    EXPECT_EQ(item("primary")->property("radius").toReal(), 8);
    // Each of the four enabled buttons counts one tap.
    for (const char* name : {"primary", "outlined", "error", "text"})
        harness.click(item(name));
    EXPECT_EQ(pageProperty("taps").toInt(), 4);
    // The disabled button's handler never runs, so taps stays at 4.
    harness.click(item("disabled"));
    EXPECT_EQ(pageProperty("taps").toInt(), 4);
    saveScreenshots(QStringLiteral("common_button"));
}

// A tap just beside a small filled or outlined button still reaches it; the flat text button
// keeps no minimum tap area and answers on its label only.
TEST_F(ControlsGalleryTest, FilledButtonsTakeTapsOnAtLeast44By44) {
    // taps maps each button name to its count. tapped copies the map before assigning, because
    // assigning a new object is what tells QML the property changed.
    ASSERT_TRUE(show(R"(
        property var taps: ({})
        function tapped(name) { const t = Object.assign({}, taps); t[name] = (t[name] || 0) + 1; taps = t }
        Row {
            x: 60; y: 100; spacing: 60
            CommonButton { objectName: "primary"; label: "Tạo"; onClicked: page.tapped(objectName) }
            CommonButton { objectName: "outlined"; label: "Tạo"; buttonType: "outlined"; onClicked: page.tapped(objectName) }
            CommonButton { objectName: "error"; label: "Tạo"; buttonType: "error"; onClicked: page.tapped(objectName) }
            CommonButton { objectName: "text"; label: "Tạo"; buttonType: "text"; onClicked: page.tapped(objectName) }
        })"));
    // tapsBeside is 2 when both clicks, 2 points above and 2 below the drawn button, reach it.
    const struct {
        const char* name;
        int tapsBeside;
    } cases[] = {{"primary", 2}, {"outlined", 2}, {"error", 2}, {"text", 0}};
    for (const auto& c : cases) {
        QQuickItem* button = item(c.name);
        const QSizeF drawn = button->size();
        // The drawn height must be under 44, or clicks just outside it would not test the larger
        // tap area.
        EXPECT_LT(drawn.height(), 44) << c.name;
        // Points are in the button's own coordinates, centred across it, then mapped to the scene
        // for the window click.
        for (const QPointF beside : {QPointF(drawn.width() / 2, -2), QPointF(drawn.width() / 2, drawn.height() + 2)})
            QTest::mouseClick(harness.window(), Qt::LeftButton, Qt::NoModifier, button->mapToScene(beside).toPoint());
        // Reads this button's count from the map; a name never tapped reads as 0.
        EXPECT_EQ(pageProperty("taps").toMap().value(QString::fromLatin1(c.name)).toInt(), c.tapsBeside) << c.name;
        // What is drawn keeps its size.
        EXPECT_EQ(button->size(), drawn) << c.name;
    }
    saveScreenshots(QStringLiteral("common_button_small"));
}

TEST_F(ControlsGalleryTest, TheAppBarCentresItsTitleAndSpacesItsActions) {
    ASSERT_TRUE(show(R"(
        property int actionTaps: 0
        CommonAppBar {
            objectName: "bar"; width: page.width; title: "History"
            leading: CommonIcon { name: "back"; tint: Theme.text }
            CommonAppBarAction { objectName: "first"; icon: "delete"; onTapped: page.actionTaps++ }
            CommonAppBarAction { objectName: "second"; icon: "export"; label: "Export" }
        }
        CommonHeaderActionButton { objectName: "header"; x: 16; y: 80; icon: "close" })"));
    // The bar is 56 tall.
    EXPECT_EQ(item("bar")->height(), 56);
    QQuickItem* title = item("appBarTitle");
    // Within half a pixel: a title of odd width sits on whole pixels.
    EXPECT_NEAR(title->mapToScene(QPointF(title->width() / 2, 0)).x(), 195, 0.5);
    // Actions sit 16 apart, measured from the first's right edge to the second's left edge.
    EXPECT_EQ(item("second")->x() - (item("first")->x() + item("first")->width()), 16);
    // Each action is 32 tall.
    EXPECT_EQ(item("first")->height(), 32);
    // Only the first action has a handler, so one click gives one tap.
    harness.click(item("first"));
    EXPECT_EQ(pageProperty("actionTaps").toInt(), 1);
    // The header button is 48 wide.
    EXPECT_EQ(item("header")->width(), 48);
    saveScreenshots(QStringLiteral("common_app_bar"));
}

TEST_F(ControlsGalleryTest, TheTextFieldFollowsFocusObscuresAndCounts) {
    ASSERT_TRUE(show(R"(
        Column {
            x: 16; y: 16; width: 358; spacing: 16
            CommonTextField { objectName: "plain"; width: parent.width; hintText: "Name"; maxLength: 10; showCounter: true }
            CommonTextField { objectName: "secret"; width: parent.width; hintText: "Password"; obscureText: true; text: "abc" }
            CommonTextField { objectName: "open"; width: parent.width; showCounter: true; text: "free"
                prefixIcon: CommonIcon { name: "qr_code"; tint: Theme.text; size: 20 } }
        })"));
    // field is the inner input; its background item carries the border whose colour focus changes.
    auto* input = qobject_cast<QQuickItem*>(item("plain")->property("field").value<QObject*>());
    ASSERT_NE(input, nullptr);
    auto* border = input->property("background").value<QQuickItem*>();
    ASSERT_NE(border, nullptr);
    // The colour is read before the click so the focused colour can be compared with it.
    const QVariant idleColour = QQmlProperty::read(border, QStringLiteral("border.color"));
    // Clicking the input gives it focus, which the wrapper reports as fieldFocused.
    harness.click(input);
    EXPECT_TRUE(item("plain")->property("fieldFocused").toBool());
    EXPECT_NE(QQmlProperty::read(border, QStringLiteral("border.color")), idleColour);
    harness.typeText(QStringLiteral("Tivora"));
    EXPECT_EQ(item("plain")->property("text").toString(), QStringLiteral("Tivora"));
    // Six typed characters against maxLength 10 give the counter 6/10.
    EXPECT_EQ(item("commonTextFieldCounter")->property("text").toString(), QStringLiteral("6/10"));
    harness.typeText(QStringLiteral("ABCDEFG"));
    // maxLength stops the second typing after 4 more characters, so only the first four letters of
    // it remain.
    EXPECT_EQ(item("plain")->property("text").toString(), QStringLiteral("TivoraABCD"));

    auto* secret = qobject_cast<QQuickItem*>(item("secret")->property("field").value<QObject*>());
    // obscureText shows each of the three characters as a bullet.
    EXPECT_EQ(secret->property("displayText").toString(), QStringLiteral("•••"));
    // The input uses a 14-pixel font and a top padding of 20.
    EXPECT_EQ(input->property("font").value<QFont>().pixelSize(), 14);
    EXPECT_EQ(input->property("topPadding").toReal(), 20);
    saveScreenshots(QStringLiteral("common_text_field"));
}

TEST_F(ControlsGalleryTest, SwitchesCheckboxesAndRadioButtonsHaveTheirSizes) {
    ASSERT_TRUE(show(R"(
        property var asked: []
        Column {
            x: 16; y: 16; spacing: 16
            Row { spacing: 16
                CommonSwitch { objectName: "off"; value: false; onToggled: v => page.asked = page.asked.concat([v]) }
                CommonSwitch { objectName: "on"; value: true; onToggled: v => page.asked = page.asked.concat([v]) }
            }
            Row { spacing: 16
                CommonCheckbox { objectName: "checked"; checked: true }
                CommonCheckbox { checked: false }
                CommonCheckbox { checked: true; round: true }
                CommonCheckbox { checked: false; round: true }
            }
            Row { spacing: 16
                CommonRadioButton { objectName: "radio"; selected: true }
                CommonRadioButton { selected: false }
            }
            CommonRadioButtonRow { label: "Light"; selected: true }
            CommonRadioButtonListTile { objectName: "tile"; width: 358; title: "Dark"; subtitle: "Easier on the eyes at night" }
        })"));
    // The switch track is 42×24, and its knob is 21 wide, half the track.
    EXPECT_EQ(item("off")->width(), 42);
    EXPECT_EQ(item("off")->height(), 24);
    EXPECT_EQ(item("switchKnob")->width(), 21);
    // onToggled passes the value asked for: clicking the off switch asks true and the on switch
    // asks false, and the page appends each in order.
    harness.click(item("off"));
    harness.click(item("on"));
    // The QVariantList is in parentheses so the macro does not split its arguments at the inner
    // comma.
    EXPECT_EQ(pageProperty("asked").toList(), (QVariantList{true, false}));
    // Checkbox 20 wide, radio button 24, list tile 72 tall.
    EXPECT_EQ(item("checked")->width(), 20);
    EXPECT_EQ(item("radio")->width(), 24);
    EXPECT_EQ(item("tile")->height(), 72);
    saveScreenshots(QStringLiteral("common_selection_controls"));
}

// Two games, the page's `chosen` following the dropdown.
constexpr const char* gameDropdown = R"(
        property var chosen
        CommonDropdown {
            objectName: "dropdown"; x: 16; y: 16; width: 358
            items: [{ value: "powerball", label: "Powerball" }, { value: "megaMillions", label: "Mega Millions" }]
            onChanged: value => page.chosen = value
        })";

TEST_F(ControlsGalleryTest, TheDropdownStartsOnMegaMillionsAndSelectsWhatIsTapped) {
    ASSERT_TRUE(show(gameDropdown));
    QQuickItem* dropdown = item("dropdown");
    // The page sets no value, yet the dropdown starts on the second item; this pins that default.
    EXPECT_EQ(dropdown->property("selectedValue").toString(), QStringLiteral("megaMillions"));
    harness.click(item("dropdownSelected"));
    // Clicking the selected box opens the list.
    EXPECT_TRUE(dropdown->property("open").toBool());
    // The list grows over time; waiting until it is over 60 tall keeps the screenshot and the item
    // click from hitting a half-open list.
    ASSERT_TRUE(test::waitUntil([&] { return item("dropdownList")->height() > 60; }));
    saveScreenshots(QStringLiteral("common_dropdown"));
    // Clicking the first item reports its value through onChanged and closes the list.
    harness.click(item("dropdownItem0"));
    EXPECT_EQ(pageProperty("chosen").toString(), QStringLiteral("powerball"));
    EXPECT_EQ(dropdown->property("selectedValue").toString(), QStringLiteral("powerball"));
    EXPECT_FALSE(dropdown->property("open").toBool());
}

// From the keys: Tab reaches the selected item, Enter opens the list, whose items Tab then
// reaches in turn, each outlined in sight; Space takes one and the keys stay on the dropdown. The
// closed list's items are no stops.
TEST_F(ControlsGalleryTest, TheDropdownAndItsItemsAreTakenFromTheKeys) {
    ASSERT_TRUE(show(gameDropdown));
    QQuickWindow* window = harness.window();
    // Retries until keysShownOn succeeds, keeping the last result so that a failure reports its
    // reason.
    const auto keysOn = [&](const char* name) {
        ::testing::AssertionResult shown = ::testing::AssertionFailure();
        test::waitUntil([&] { return static_cast<bool>(shown = test::keysShownOn(window, item(name))); });
        return shown;
    };
    // The first Tab reaches the selected box.
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_TRUE(keysOn("dropdownSelected"));
    // With the list closed this is the only stop, so Tab comes back to it.
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_TRUE(keysOn("dropdownSelected")) << "the closed list took the keys";
    // Return opens the list from the keys.
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(item("dropdown")->property("open").toBool());
    ASSERT_TRUE(test::waitUntil([&] { return item("dropdownList")->height() > 60; }));
    // With the list open, Tab cycles through the first item, the second item and the selected box,
    // then wraps to the first item again.
    for (const char* next : {"dropdownItem0", "dropdownItem1", "dropdownSelected", "dropdownItem0"}) {
        QTest::keyClick(window, Qt::Key_Tab);
        EXPECT_TRUE(keysOn(next));
    }
    saveScreenshots(QStringLiteral("common_dropdown_keys"));
    // Space takes the focused first item, closes the list and returns focus to the selected box.
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(pageProperty("chosen").toString(), QStringLiteral("powerball"));
    EXPECT_FALSE(item("dropdown")->property("open").toBool());
    EXPECT_TRUE(keysOn("dropdownSelected"));
}

TEST_F(ControlsGalleryTest, TheSelectionBarOffersDeleteAndExportWhileEnabled) {
    ASSERT_TRUE(show(R"(
        property int deletes: 0
        property int exports: 0
        CommonSelectionBottomBar {
            objectName: "bar"; width: page.width; anchors.bottom: parent.bottom
            onDeleteTapped: page.deletes++
            onExportTapped: page.exports++
        }
        CommonFooter { objectName: "footer"; width: page.width; y: 16; label: "Create"; outlined: true })"));
    // The footer's button shows its label through the shared button label item.
    EXPECT_EQ(item("commonButtonLabel")->property("text").toString(), QStringLiteral("Create"));
    harness.click(item("selectionDelete"));
    harness.click(item("selectionExport"));
    EXPECT_EQ(pageProperty("deletes").toInt(), 1);
    EXPECT_EQ(pageProperty("exports").toInt(), 1);
    QQuickItem* bar = item("bar");
    // The bar is its delete button's height plus 24.
    EXPECT_EQ(bar->height(), item("selectionDelete")->height() + 24);
    saveScreenshots(QStringLiteral("common_selection_bottom_bar"));
    // Set from C++ to check that disabled actions ignore the click, so deletes stays at 1.
    bar->setProperty("actionsEnabled", false);
    harness.click(item("selectionDelete"));
    EXPECT_EQ(pageProperty("deletes").toInt(), 1);
}

}  // namespace
