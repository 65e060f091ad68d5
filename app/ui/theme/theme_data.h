#pragma once

#include "ui/theme/color_scheme.h"
#include "ui/theme/component_themes.h"
#include "ui/theme/text_theme.h"

#include <QString>

// One look of the app: its colours and the colours of its plain surfaces and texts.
struct ThemeData {
    ColorScheme colors;
    QColor scaffoldBackground;
    QColor text;
    QColor bottomSheetBackground;
    QColor inputBorder;
    QColor hint;
    QString fontFamily = QStringLiteral("Manrope");
    TextThemeData textTheme;
    // The styles for text on the primary colour: all white.
    TextThemeData primaryTextTheme;
    QColor appBarBackground;
    DialogThemeData dialog;
    ButtonThemeData elevatedButton;
    ButtonThemeData outlinedButton;
    ButtonThemeData textButton;
    BottomSheetThemeData bottomSheet;
    InputDecorationThemeData inputDecoration;
};
