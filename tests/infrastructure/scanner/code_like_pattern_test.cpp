/*
 * Checks that showsCodeLikePattern answers yes only for pictures with fine, contrasting bars. It
 * answers no for flat, noisy, ramped, faint, widely spaced or empty pictures. Each case is a grey
 * picture made by pictureOf from a brightness function, or loaded from test data. All cases run
 * through one loop that names the case that failed.
 */
#include "infrastructure/scanner/code_like_pattern.h"
#include "support/test_paths.h"

#include <QImage>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>

namespace {

// 643 pixels wide, so that rows are padded.
QImage pictureOf(const std::function<int(int x, int y)>& brightness) {
    // Format_Grayscale8 keeps one byte per pixel, and Qt aligns each row to four bytes, so a
    // 643-byte row is padded. Writing through scanLine(y) puts each row at its own start.
    QImage image(643, 360, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.scanLine(y)[x] = uchar(brightness(x, y));
    return image;
}

TEST(CodeLikePatternTest, TellsBarsAndModulesFromPlainScenes) {
    // A fixed seed makes the noise the same on every run.
    QRandomGenerator random(5);
    const struct {
        const char* name;
        QImage picture;
        bool codeLike;
    } cases[] = {
        {"flat grey", pictureOf([](int, int) { return 128; }), false},
        {"sensor noise", pictureOf([&random](int, int) { return 128 + random.bounded(-8, 9); }), false},
        {"ramp", pictureOf([](int x, int) { return x * 255 / 642; }), false},
        {"faint stripes", pictureOf([](int x, int) { return (x / 3) % 2 ? 120 : 136; }), false},
        {"stripes far apart", pictureOf([](int x, int) { return (x / 40) % 2 ? 0 : 255; }), false},
        {"vertical bars", pictureOf([](int x, int) { return (x / 3) % 2 ? 100 : 140; }), true},
        {"horizontal bars", pictureOf([](int, int y) { return (y / 2) % 2 ? 0 : 255; }), true},
        {"light bars on grey",
         QImage(test::testdataDir() + QStringLiteral("/codes/upce-3/06.png")).convertToFormat(QImage::Format_Grayscale8),
         true},
        {"empty", QImage(), false},
    };
    // The message after << names the case, since all cases share this one check.
    for (const auto& c : cases)
        EXPECT_EQ(showsCodeLikePattern(LuminanceImage::of(c.picture)), c.codeLike) << c.name;
}

}  // namespace
