/*
 * Maps a locale name to one of four CJK regions and builds the font family names that screens and
 * the application font use there. regionOf picks the region; familyFor loads that region's bundled
 * font into the process once and registers an alias per locale that falls back from the theme's
 * family through emoji and symbol fonts to the system's regional family and then its bundled cut.
 * applyToApplicationFont keeps the application font from before the first regional locale, so it
 * can put it back. Two function-local statics hold the shared state: the list of bundled files
 * already added and that saved default font.
 */
#include "ui/theme/regional_font_families.h"

#include "ui/theme/bundled_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcFonts, "tivora.fonts")

// The whole family where the system has it (it draws outside data in the regional forms too), and
// the bundled cut of it that holds every character of the catalog.
// Chinese is told apart by its script, which decides the forms of its Han characters.
struct Region {
    const char* locale;
    const char* tag;
    const char* family;
    const char* bundledFamily;
    const char* file;
};

// The first entry that matches wins; a bare "zh", with no script, matches none of these and is
// drawn with the theme's family alone.
constexpr Region kRegions[] = {
    {"ja", "JA", "Noto Sans CJK JP", "Noto Sans CJK JP Bundled", ":/assets/fonts/NotoSansCJKjp-Subset.otf"},
    {"ko", "KO", "Noto Sans CJK KR", "Noto Sans CJK KR Bundled", ":/assets/fonts/NotoSansCJKkr-Subset.otf"},
    {"zh_Hans", "SC", "Noto Sans CJK SC", "Noto Sans CJK SC Bundled", ":/assets/fonts/NotoSansCJKsc-Subset.otf"},
    {"zh_Hant", "TC", "Noto Sans CJK TC", "Noto Sans CJK TC Bundled", ":/assets/fonts/NotoSansCJKtc-Subset.otf"},
};

// A locale matches its entry exactly or as a prefix followed by an underscore: "ko_KR" gives KO,
// "kok" gives nothing, and a null result means no regional fallback.
const Region* regionOf(const QString& localeName) {
    for (const Region& region : kRegions) {
        const QLatin1String locale(region.locale);
        if (localeName == locale || localeName.startsWith(locale + QLatin1Char('_')))
            return &region;
    }
    return nullptr;
}

// A file is recorded before it is added, so a file that failed to load is neither retried nor
// warned about a second time.
void addBundledFont(const Region& region) {
    static QStringList added;
    const QString file = QString::fromLatin1(region.file);
    if (added.contains(file))
        return;
    added.append(file);
    if (BundledFonts::add(file) < 0)
        qCWarning(lcFonts) << "bundled font" << file << "could not be read; the system's fonts stand in";
}

}  // namespace

QString RegionalFontFamilies::regionalFamily(const QString& localeName) {
    const Region* region = regionOf(localeName);
    return region ? QString::fromLatin1(region->family) : QString();
}

QString RegionalFontFamilies::bundledFile(const QString& localeName) {
    const Region* region = regionOf(localeName);
    return region ? QString::fromLatin1(region->file) : QString();
}

QString RegionalFontFamilies::familyFor(const QString& themeFamily, const QString& localeName) {
    const Region* region = regionOf(localeName);
    if (!region)
        return themeFamily;
    addBundledFont(*region);
    // For example "Manrope" in "ja_JP" becomes "Manrope JA"; this name is what the screens ask for
    // in place of the theme's family.
    const QString alias = themeFamily + QLatin1Char(' ') + QString::fromLatin1(region->tag);
    // The fallback order is the theme's family, then emoji and symbols, then the installed
    // regional family, and last the bundled cut.
    QFont::insertSubstitutions(
        alias, {themeFamily, BundledFonts::emojiFamily(), BundledFonts::symbolFamily(),
                QString::fromLatin1(region->family), QString::fromLatin1(region->bundledFamily)});
    return alias;
}

void RegionalFontFamilies::applyToApplicationFont(const QString& localeName) {
    // Empty until the first regional locale, and empty again once a non-regional locale has
    // restored it.
    static std::optional<QFont> defaultFont;
    if (regionOf(localeName)) {
        // Saved only on the first regional locale, so going from ja to ko still builds on the
        // original font and not on "… JA".
        if (!defaultFont)
            defaultFont = QGuiApplication::font();
        QFont font = *defaultFont;
        // The alias is built from the saved family, never from the current one, which keeps names
        // from nesting as "Manrope JA KO".
        font.setFamily(familyFor(defaultFont->family(), localeName));
        // The application font is left alone when it already equals the wanted one, as when both
        // singletons apply the same locale.
        if (font != QGuiApplication::font())
            QGuiApplication::setFont(font);
    } else if (defaultFont) {
        // Restores the original font and forgets it, so a later regional locale saves the font of
        // that moment.
        QGuiApplication::setFont(*defaultFont);
        defaultFont.reset();
    }
}
