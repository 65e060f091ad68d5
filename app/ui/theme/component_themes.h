#pragma once

#include "ui/theme/text_theme.h"

#include <QColor>

struct DialogThemeData {
    QColor background;
    int radius = 12;
    TextStyleData title;
    TextStyleData content;
};

// Elevated, outlined and text buttons: no elevation, 44 high at least where a height is set.
struct ButtonThemeData {
    QColor background;
    QColor foreground;
    QColor border;
    int borderWidth = 0;
    int minimumHeight = 0;
    int radius = 8;
    // How long a change of the button's state animates, in milliseconds; -1 for the default.
    int animationDuration = -1;
};

struct BottomSheetThemeData {
    QColor background;
    // The barrier behind a modal sheet.
    QColor modalBarrier;
    int topRadius = 8;
};

struct InputDecorationThemeData {
    int radius = 8;
    int borderWidth = 1;
    int gapPadding = 4;
    QColor focusedBorder;
    QColor enabledBorder;
    QColor disabledBorder;
    TextStyleData hint;
    int horizontalPadding = 12;
    int verticalPadding = 10;
};
