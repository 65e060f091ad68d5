#pragma once

class QQmlEngine;

// Makes the router, the shell's view models, the theme, the widget kit, the icons and the record
// images known to QML.
void exposeShellToQml(QQmlEngine& engine);
