#include "infrastructure/scanner/retail_bars_check.h"

#include "support/printed_retail_code.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// A code and a misread of its bars seen from zxing-cpp.
struct Symbol {
    const char* name;
    ReadCodeResponse code;
    ReadCodeResponse misread;
};

const Symbol symbols[] = {
    {"UPC-A", {QStringLiteral("478843989651"), CodeSymbologies::UPCA},
     {QStringLiteral("5420844980651"), CodeSymbologies::EAN_13}},
    {"EAN-13", {QStringLiteral("3120062624451"), CodeSymbologies::EAN_13},
     {QStringLiteral("3120161624451"), CodeSymbologies::EAN_13}},
    {"EAN-8", {QStringLiteral("91512772"), CodeSymbologies::EAN_8},
     {QStringLiteral("97512172"), CodeSymbologies::EAN_8}},
    {"UPC-E", {QStringLiteral("09390218"), CodeSymbologies::UPCE},
     {QStringLiteral("09382219"), CodeSymbologies::UPCE}},
};

// The bars printed level in a 480 × 200 picture from x = 100, a little out of focus, and the line
// across their middle from the first guard bar's edge to the last one's.
struct Printed {
    QImage picture;
    ScanLine line;
};

Printed printed(const Bars& modules, double pixelsPerModule) {
    const double left = 100.3;
    const QImage picture = test::printedRetailCode(
        {480, 200}, modules, 160,
        [&](QPointF point) {
            return std::optional(QPointF((point.x() - left) / pixelsPerModule, (point.y() - 40) / 120));
        },
        0.4);
    const double right = left + double(modules.size()) * pixelsPerModule;
    return {picture, {QPointF(left, 100.5), QPointF(right, 100.5)}};
}

// At 1.5 to 2.5 pixels per module the bars show which digits they are: the number fits them,
// another valid number that a reader took from such bars does not.
TEST(RetailBarsCheckTest, TellsTheNumberOfTheBarsFromAnother) {
    for (const Symbol& symbol : symbols)
        for (const double pixelsPerModule : {1.5, 2.0, 2.5}) {
            SCOPED_TRACE(std::string(symbol.name) + " at " + std::to_string(pixelsPerModule));
            const auto [picture, line] = printed(*retailBars(symbol.code), pixelsPerModule);
            const LuminanceImage image = LuminanceImage::of(picture);
            EXPECT_FALSE(barsContradictRead(image, line, symbol.code));
            EXPECT_TRUE(barsContradictRead(image, line, symbol.misread));
        }
}

// A UPC-E found inside longer bars, with a bar two modules before its first guard bar.
TEST(RetailBarsCheckTest, ContradictsASymbolWithBarsInItsQuietZone) {
    const Symbol& upce = symbols[3];
    Bars modules = {true, false, false};
    const Bars symbol = *retailBars(upce.code);
    modules.insert(modules.end(), symbol.begin(), symbol.end());
    const auto [picture, line] = printed(modules, 2.0);
    const ScanLine symbolOnly{line.from + QPointF(3 * 2.0, 0), line.to};
    EXPECT_TRUE(barsContradictRead(LuminanceImage::of(picture), symbolOnly, upce.code));
}

// Below a pixel per module, along a line that leaves the picture or across nothing like bars, the
// bars cannot tell: nothing is contradicted.
TEST(RetailBarsCheckTest, ContradictsNothingWhereTheBarsCannotTell) {
    const Symbol& upca = symbols[0];
    const QImage picture = printed(*retailBars(upca.code), 0.9).picture;
    const LuminanceImage image = LuminanceImage::of(picture);
    EXPECT_FALSE(barsContradictRead(image, {QPointF(100.3, 100.5), QPointF(100.3 + 95 * 0.9, 100.5)}, upca.misread));
    EXPECT_FALSE(barsContradictRead(image, {QPointF(300, 100.5), QPointF(520, 100.5)}, upca.misread));
    EXPECT_FALSE(barsContradictRead(image, {QPointF(100, 10.5), QPointF(340, 10.5)}, upca.misread));
    EXPECT_FALSE(barsContradictRead(image, {QPointF(100, 100.5), QPointF(340, 100.5)},
                                    ReadCodeResponse(QStringLiteral("text"), CodeSymbologies::QR_CODE)));
}

}  // namespace
