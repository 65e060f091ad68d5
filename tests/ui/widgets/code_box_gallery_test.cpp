/*
 * Gallery tests for the history row widget and the direction-aware chevron, run under a fake clock
 * so that each row's date text is fixed. Each test loads a QML snippet into the gallery page and
 * finds items by objectName. It checks their sizes and texts and saves screenshots. Then it drives
 * a tap, a long press and a details tap through the harness, with page properties counting which
 * handler fired.
 */
#include "fakes/fake_clock.h"
#include "widget_gallery.h"

namespace {

class CodeBoxGalleryTest : public test::WidgetGallery {
protected:
    // Lives as long as the fixture; the row dates in the snippet are chosen relative to this now.
    test::ScopedFakeClock clock{DateTime::local(2026, 3, 10, 18, 0)};
};

TEST_F(CodeBoxGalleryTest, HistoryRowsShowTitleLabelDateAndReactToTaps) {
    ASSERT_TRUE(show(R"(
        property int taps: 0
        property int longPresses: 0
        property int details: 0
        Column {
            y: 16; width: page.width; spacing: 0
            CommonCodeBox {
                objectName: "scanned"; width: parent.width
                title: "Wi-Fi home-network with a title that is far too long for one row"
                date: new Date(2026, 2, 10, 13, 5); favorite: true
                onTapped: page.taps++
                onLongPressed: page.longPresses++
                onDetailsTapped: page.details++
            }
            CommonCodeBox {
                objectName: "created"; width: parent.width; title: "https://example.com"
                date: new Date(2026, 2, 7, 9, 0); created: true
            }
            CommonCodeBox {
                objectName: "selecting"; width: parent.width; title: "4006381333931"
                date: new Date(2024, 0, 2, 9, 0); selectionMode: true; selected: true
            }
            CommonCodeBox {
                objectName: "unselected"; width: parent.width; title: "Plain text"
                date: new Date(2026, 2, 10, 9, 0); selectionMode: true
            }
        })"));
    QQuickItem* scanned = item("scanned");
    // The row is 78 tall, 4 more than the 74-tall card inside it, and the image starts 28 in.
    EXPECT_EQ(scanned->height(), 78);
    EXPECT_EQ(item("codeBoxCard")->height(), 74);
    EXPECT_EQ(item("codeBoxImage")->x(), 28);
    // Plain hyphens come back as U+2011 non-breaking hyphens, and the over-long title still takes
    // a single line.
    EXPECT_TRUE(item("codeBoxTitle")->property("text").toString().startsWith(QStringLiteral("Wi\u2011Fi home\u2011network")));
    EXPECT_EQ(item("codeBoxTitle")->property("lineCount").toInt(), 1);
    EXPECT_EQ(item("codeBoxLabel")->property("text").toString(), QStringLiteral("Scanned"));
    // JavaScript Date months count from zero, so the first row falls on the clock's own day and
    // its date shows as the time.
    EXPECT_EQ(item("codeBoxDate")->property("text").toString(), QStringLiteral("13:05"));
    EXPECT_TRUE(item("codeBoxFavorite")->isVisible());
    saveScreenshots(QStringLiteral("common_code_box"));

    // A plain click counts as a tap only.
    harness.click(scanned);
    EXPECT_EQ(pageProperty("taps").toInt(), 1);
    // Point 100,37 lies inside the row's 78-point height near its middle. The press is held until
    // the long press fires, and the release after it must not add a tap.
    const QPoint centre = scanned->mapToScene(QPointF(100, 37)).toPoint();
    QTest::mousePress(harness.window(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_TRUE(test::waitUntil([&] { return pageProperty("longPresses").toInt() == 1; }));
    QTest::mouseRelease(harness.window(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(pageProperty("longPresses").toInt(), 1);
    // The details button counts on its own: taps stays at 1, so its click does not also reach the
    // row.
    harness.click(item("codeBoxDetails"));
    EXPECT_EQ(pageProperty("details").toInt(), 1);
    EXPECT_EQ(pageProperty("taps").toInt(), 1);
}

TEST_F(CodeBoxGalleryTest, TheDetailsChevronIsMirroredRightToLeft) {
    ASSERT_TRUE(show(R"(
        CommonDirectionAwareIcon { objectName: "ltr"; name: "chevron_right"; tint: Theme.text; rightToLeft: false }
        CommonDirectionAwareIcon { objectName: "rtl"; y: 30; name: "chevron_right"; tint: Theme.text; rightToLeft: true })"));
    // Only the icon told rightToLeft sets mirror; the same chevron name serves both directions.
    EXPECT_FALSE(item("ltr")->property("mirror").toBool());
    EXPECT_TRUE(item("rtl")->property("mirror").toBool());
}

}  // namespace
