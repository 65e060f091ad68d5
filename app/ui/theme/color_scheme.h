/*
 * Holds one theme's 27 role colours. The theme builders fill them by position, so moving or
 * inserting a field reassigns every colour after it.
 */
#pragma once

#include <QColor>

// The colours of one theme, by role.
struct ColorScheme {
    QColor primary, onPrimary, primaryContainer, onPrimaryContainer;
    QColor secondary, onSecondary, secondaryContainer;
    QColor tertiary, onTertiary, tertiaryContainer;
    QColor error, onError, errorContainer;
    QColor surface, onSurface, surfaceDim, surfaceBright, surfaceContainer, onSurfaceVariant;
    QColor outline, outlineVariant, shadow, scrim;
    QColor inverseSurface, onInverseSurface, inversePrimary, surfaceTint;
};
