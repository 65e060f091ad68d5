/*
 * Registers the bundled Manrope weights and the symbol font with Qt's font database once. It adds
 * emoji and symbol fallbacks for Manrope and makes Manrope the application's default family.
 */
#include "ui/theme/bundled_fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QResource>

namespace {

Q_LOGGING_CATEGORY(lcBundledFonts, "tivora.fonts")

}  // namespace

QStringList BundledFonts::manropeFiles() {
    QStringList files;
    for (const QString& name : QDir(QStringLiteral(":/assets/fonts")).entryList({QStringLiteral("Manrope-*.ttf")}))
        files << QStringLiteral(":/assets/fonts/") + name;
    return files;
}

int BundledFonts::add(const QString& resourcePath) {
    const QResource resource(resourcePath);
    // fromRawData wraps the resource's bytes without copying, which needs uncompressed data;
    // anything else goes through the path so Qt can unpack it.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()));
    return QFontDatabase::addApplicationFont(resourcePath);
}

void BundledFonts::load() {
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    for (const QString& file : manropeFiles()) {
        // A file that fails is only logged, and loading goes on with the rest.
        if (add(file) < 0)
            qCWarning(lcBundledFonts) << "bundled font" << file << "could not be read";
    }
    if (add(QStringLiteral(":/assets/fonts/TivoraSymbols-Subset.otf")) < 0)
        qCWarning(lcBundledFonts) << "bundled symbol font could not be read";
    // When Manrope lacks a glyph, the emoji family is tried before the symbol family.
    QFont::insertSubstitutions(QStringLiteral("Manrope"), {emojiFamily(), symbolFamily()});
    // Starting from the current application font keeps its size and other attributes; only the
    // family changes.
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("Manrope"));
    QGuiApplication::setFont(font);
}
