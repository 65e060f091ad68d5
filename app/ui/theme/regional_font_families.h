#pragma once

#include <QString>

// Han characters take other forms in Japanese, Korean, Simplified and Traditional Chinese, so those
// locales draw with the Noto Sans CJK family of their region or script wherever the theme's own font
// has no glyph: the system's whole family where it is installed, else the bundled cut of it that
// holds the catalog.
class RegionalFontFamilies {
public:
    // The family whose forms the locale's readers expect; empty where none is needed.
    static QString regionalFamily(const QString& localeName);
    // The resource file of that family as bundled; empty where none is needed.
    static QString bundledFile(const QString& localeName);

    // The family the screens ask for in the locale: the theme's own, or, in a regional locale, a
    // name of its own that resolves to the theme's family and then to the regional one. A name per
    // locale keeps the fonts already resolved for another locale from being reused.
    static QString familyFor(const QString& themeFamily, const QString& localeName);

    // Makes the application's default font, which labels without the theme's family draw with,
    // fall back the same way; it returns to the default it had once the locale needs no region.
    static void applyToApplicationFont(const QString& localeName);
};
