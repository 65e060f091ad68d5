#include "ui/shell/svg_icon_provider.h"

#include <gtest/gtest.h>

namespace {

int pixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

// Icons are drawn at the size asked for, in the colour their name carries; a name without an icon
// is a transparent square of that size rather than a failure.
TEST(SvgIconProviderTest, DrawsTheIconInItsColourAtTheSizeAskedFor) {
    SvgIconProvider provider;
    QSize size;
    const QImage icon = provider.requestImage(QStringLiteral("glyphs/e802/ff0000"), &size, QSize(48, 48));
    EXPECT_EQ(size, QSize(48, 48));
    ASSERT_EQ(icon.size(), QSize(48, 48));
    EXPECT_GT(pixelsOf(icon, qRgba(255, 0, 0, 255)), 48);
    EXPECT_EQ(pixelsOf(icon, qRgba(0, 0, 0, 255)), 0);

    EXPECT_EQ(provider.requestImage(QStringLiteral("glyphs/e802/00ff00"), &size, QSize()).size(), QSize(24, 24));

    const QImage missing = provider.requestImage(QStringLiteral("glyphs/none/ff0000"), &size, QSize(32, 32));
    ASSERT_EQ(missing.size(), QSize(32, 32));
    EXPECT_EQ(pixelsOf(missing, qRgba(0, 0, 0, 0)), 32 * 32);
}

}  // namespace
