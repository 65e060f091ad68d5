#pragma once

#include <QColor>

// One text style of the theme; every style draws in the theme's family with letter spacing -0.2.
struct TextStyleData {
    int size = 14;
    int weight = 400;
    QColor color;

    bool operator==(const TextStyleData&) const = default;
};

// The theme's text styles by role.
struct TextThemeData {
    TextStyleData displayLarge, displayMedium, displaySmall;
    TextStyleData headlineLarge, headlineMedium, headlineSmall;
    TextStyleData titleLarge;
    TextStyleData bodyLarge, bodyMedium, bodySmall;
    TextStyleData labelLarge, labelSmall;

    // The same sizes and weights in one colour.
    static TextThemeData inColor(const QColor& color);
};

inline constexpr double themeLetterSpacing = -0.2;
