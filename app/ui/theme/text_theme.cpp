/*
 * Builds the theme's twelve text styles in one colour.
 */
#include "ui/theme/text_theme.h"

TextThemeData TextThemeData::inColor(const QColor& color) {
    constexpr int bold = 700;
    constexpr int normal = 400;
    // Follows TextThemeData's member order: display and headline bold, body normal, labelLarge
    // bold.
    return {
        {56, bold, color}, {44, bold, color}, {36, bold, color},
        {32, bold, color}, {24, bold, color}, {20, bold, color},
        {16, bold, color},
        {16, normal, color}, {14, normal, color}, {12, normal, color},
        {16, bold, color}, {10, normal, color},
    };
}
