#pragma once

#include "application/settings/theme_mode.h"

#include <QString>

#include <chrono>
#include <functional>

namespace test {

class QmlHarness;

// build/screenshots/<area>/ (build/screenshots/ without an area), made if missing.
QString screenshotFolder(const QString& area = {});

// <name>_light.png and <name>_dark.png under build/screenshots/<area>/, for a person to look at:
// each grabbed `settle` after `apply` switched to its theme; `apply` then puts back `after`.
void saveThemedScreenshots(const QmlHarness& harness, const std::function<void(ThemeMode)>& apply,
                           const QString& area, const QString& name, std::chrono::milliseconds settle,
                           ThemeMode after = ThemeMode::light);

}  // namespace test
