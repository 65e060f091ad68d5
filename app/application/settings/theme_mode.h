#pragma once

#include <QString>

enum class ThemeMode { system, light, dark };

QString themeModeName(ThemeMode mode);
// The mode of that name; system for any other text.
ThemeMode themeModeFromName(const QString& name);
