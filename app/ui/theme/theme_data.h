#pragma once

#include "ui/theme/color_scheme.h"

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
};
