#include "ui/theme/bundled_fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcBundledFonts, "tivora.fonts")

}  // namespace

QStringList BundledFonts::manropeFiles() {
    QStringList files;
    for (const QString& name : QDir(QStringLiteral(":/assets/fonts")).entryList({QStringLiteral("Manrope-*.ttf")}))
        files << QStringLiteral(":/assets/fonts/") + name;
    return files;
}

void BundledFonts::load() {
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    for (const QString& file : manropeFiles()) {
        if (QFontDatabase::addApplicationFont(file) < 0)
            qCWarning(lcBundledFonts) << "bundled font" << file << "could not be read";
    }
    // Characters that record titles use and Manrope lacks, such as the big solidus standing for "/"
    // in link titles; the font database falls back to it for them.
    if (QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/TivoraSymbols-Subset.otf")) < 0)
        qCWarning(lcBundledFonts) << "bundled symbol font could not be read";
    QFont::insertSubstitution(QStringLiteral("Manrope"), emojiFamily());
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("Manrope"));
    QGuiApplication::setFont(font);
}
