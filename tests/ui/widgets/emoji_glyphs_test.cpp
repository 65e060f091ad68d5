#include "ui/theme/regional_font_families.h"
#include "widget_gallery.h"

#include <QQmlContext>

#include <QImage>

namespace {

using EmojiGlyphsTest = test::WidgetGallery;

// Emoji in scanned or typed text are drawn in colour, in the theme's font as in every locale's
// regional one, not as the grey boxes of a missing glyph.
TEST_F(EmojiGlyphsTest, EmojiAreDrawnInColour) {
    harness.engine().rootContext()->setContextProperty(
        QStringLiteral("japaneseFamily"), RegionalFontFamilies::familyFor(QStringLiteral("Manrope"), QStringLiteral("ja_JP")));
    ASSERT_TRUE(show(R"(
        Column {
            Text { objectName: "theme"; text: "Hi \u{1F600}"; font.family: Theme.fontFamily; font.pixelSize: 48 }
            Text { objectName: "japanese"; text: "\u3053\u{1F389}"; font.family: japaneseFamily; font.pixelSize: 48 }
        })"));
    for (const char* name : {"theme", "japanese"}) {
        QQuickItem* text = item(name);
        const QImage drawn = harness.window()->grabWindow().copy(text->mapRectToScene(text->boundingRect()).toRect());
        bool coloured = false;
        for (int y = 0; y < drawn.height() && !coloured; ++y) {
            for (int x = 0; x < drawn.width() && !coloured; ++x)
                coloured = QColor(drawn.pixel(x, y)).hsvSaturation() > 150;
        }
        EXPECT_TRUE(coloured) << name;
    }
    saveScreenshots(QStringLiteral("emoji"));
}

}  // namespace
