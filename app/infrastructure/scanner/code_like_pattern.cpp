#include "infrastructure/scanner/code_like_pattern.h"

#include <algorithm>
#include <cstddef>

namespace {

// A swing: the brightness turns back after moving this many levels away from its last turn.
// Sensor noise in a plain area stays well below it.
constexpr int minSwing = 24;
// Within a code, swings follow each other at most this many pixels apart.
constexpr int maxGap = 16;
// Any line across a code's bars or modules shows this many swings in a row; the weakest
// sample picture read after this check shows about three times as many.
constexpr int minSwings = 8;
// Every fourth row and column is followed: a code spans many more.
constexpr int lineSpacing = 4;

bool crossesCode(const uchar* pixels, int count, std::ptrdiff_t stride) {
    int low = pixels[0];
    int high = pixels[0];
    int direction = 0;
    int run = 0;
    int lastTurn = -maxGap - 1;
    for (int i = 1; i < count; ++i) {
        const int value = pixels[std::ptrdiff_t(i) * stride];
        low = std::min(low, value);
        high = std::max(high, value);
        int turn = 0;
        if (direction >= 0 && high - value >= minSwing)
            turn = -1;
        else if (direction <= 0 && value - low >= minSwing)
            turn = 1;
        if (turn == 0)
            continue;
        direction = turn;
        low = value;
        high = value;
        run = i - lastTurn <= maxGap ? run + 1 : 1;
        lastTurn = i;
        if (run >= minSwings)
            return true;
    }
    return false;
}

}  // namespace

bool showsCodeLikePattern(const LuminanceImage& image) {
    if (image.isEmpty())
        return false;
    for (int y = 0; y < image.height; y += lineSpacing) {
        if (crossesCode(image.data + std::ptrdiff_t(y) * image.bytesPerRow, image.width, 1))
            return true;
    }
    for (int x = 0; x < image.width; x += lineSpacing) {
        if (crossesCode(image.data + x, image.height, image.bytesPerRow))
            return true;
    }
    return false;
}
