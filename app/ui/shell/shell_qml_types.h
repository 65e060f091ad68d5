#pragma once

class QQmlEngine;

// Makes the router, the shell's view models, the theme and the icons known to QML.
void exposeShellToQml(QQmlEngine& engine);
