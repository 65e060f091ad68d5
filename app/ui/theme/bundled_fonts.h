#pragma once

#include <QStringList>

// The theme's font, Manrope, compiled into the resources: loaded once at start and made the
// application's font, so no screen depends on the host's fonts.
class BundledFonts {
public:
    static void load();
    // The bundled weights, as resource paths.
    static QStringList manropeFiles();
};
