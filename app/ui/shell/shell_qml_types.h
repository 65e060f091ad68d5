#pragma once

class QQmlEngine;

// Makes the router, the shell's view models, the theme, the widget kit and the icons known to QML.
void exposeShellToQml(QQmlEngine& engine);
