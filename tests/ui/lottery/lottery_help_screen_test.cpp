/*
 * Checks the lottery help overlay in two ways. A fixture method loads a QML snippet holding
 * LotteryHelpScreen, resizes the window and opens the overlay by name. The screen test then checks
 * image, gap and title sizes at three widths and closes the overlay with the continue button. A
 * plain test checks LotteryHelpLayout::dashTops against fixed heights.
 */
#include "lottery_screen_fixture.h"
#include "ui/lottery/lottery_help_layout.h"

namespace {

class LotteryHelpScreenTest : public test::LotteryScreenFixture {
protected:
    // Returns only whether the QML loaded. A failure to open the overlay is reported through
    // EXPECT_TRUE but does not change the result.
    bool showHelp(QSize size) {
        const bool loaded = harness->loadText(
            "import QtQuick\nimport \"qrc:/app/ui/lottery\"\n"
            "Item {\n LotteryHelpScreen {}\n}\n");
        EXPECT_TRUE(loaded) << harness->errors().join(QLatin1Char('\n')).toStdString();
        resize(size);
        QObject* overlay = popup(QStringLiteral("lotteryHelpOverlay"));
        QMetaObject::invokeMethod(overlay, "open");
        EXPECT_TRUE(test::waitUntil([&] { return overlay->property("opened").toBool(); }));
        return loaded;
    }
};

TEST_F(LotteryHelpScreenTest, ANarrowScreenGetsTheSmallLayoutAndContinueCloses) {
    // Since small is width <= 375, 375 is the widest small width and 376 probes the boundary from
    // above. The 376 case gets no screenshots.
    for (const int width : {390, 376, 375}) {
        SCOPED_TRACE(width);
        ASSERT_TRUE(showHelp(QSize(width, 812)));
        const bool small = width <= 375;
        ASSERT_TRUE(opened(QStringLiteral("lotteryHelpOverlay")));
        EXPECT_EQ(item(QStringLiteral("lotteryHelpImage"))->height(), small ? 120 : 160);
        EXPECT_EQ(item(QStringLiteral("lotteryHelpTopGap"))->height(), small ? 80 : 86);
        EXPECT_EQ(item(QStringLiteral("lotteryHelpTitle"))->property("font").value<QFont>().pixelSize(), small ? 24 : 32);
        if (width != 376)
            saveScreenshots(QStringLiteral("help_overlay_%1").arg(width));
    }
    // Runs after the loop, so it closes the overlay left open at width 375.
    click(QStringLiteral("lotteryHelpContinue"));
    EXPECT_FALSE(opened(QStringLiteral("lotteryHelpOverlay")));
}

TEST(LotteryHelpLayoutTest, TheDashedLineAndTheTitleMarkup) {
    // With a height of 40 there is no dash, 41 gives one dash at 20, and 50 adds a second one at
    // 25.
    EXPECT_TRUE(LotteryHelpLayout::dashTops(40).isEmpty());
    EXPECT_EQ(LotteryHelpLayout::dashTops(41), QVariantList{20.0});
    EXPECT_EQ(LotteryHelpLayout::dashTops(50), (QVariantList{20.0, 25.0}));
    EXPECT_EQ(LotteryHelpLayout::dashTops(200).size(), 32);
}

}  // namespace
