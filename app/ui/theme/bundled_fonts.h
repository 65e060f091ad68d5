#pragma once

#include <QStringList>

// The theme's font, Manrope, compiled into the resources: loaded once at start and made the
// application's font, so no screen depends on the host's fonts.
class BundledFonts {
public:
    static void load();
    // The bundled weights, as resource paths.
    static QStringList manropeFiles();
    // The colour emoji of the system (Debian's fonts-noto-color-emoji), put before the system's
    // other fonts for what the theme's font lacks: they hold monochrome emoji that would win.
    static QString emojiFamily() { return QStringLiteral("Noto Color Emoji"); }
    // The bundled symbols that record titles use and the theme's font lacks, such as the big solidus
    // standing for "/" in link titles; put before the system's fonts, whose math fonts would make
    // the line taller.
    static QString symbolFamily() { return QStringLiteral("Tivora Symbols"); }
    // Registers a bundled font file (a resource path) with the font database; its id, or -1.
    // A font stored uncompressed is read where it lies, neither unpacked nor copied.
    static int add(const QString& resourcePath);
};
