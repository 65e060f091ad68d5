/*
 * Answers the UI's locale questions from a fixed list of 21 locales and leaves loading to S.
 * Matching is by language only, so any locale of a listed language counts as supported.
 */
#include "resources/l10n/app_localization_delegate.h"

#include <algorithm>

namespace {

// The script stays empty and the country is present, so name() gives "en_US".
LocaleId withCountry(const char* language, const char* country) {
    return LocaleId{QString::fromLatin1(language), {}, QString::fromLatin1(country)};
}

// The country is absent, not empty, so name() gives "zh_Hans" rather than the bare language "zh".
LocaleId withScript(const char* language, const char* script) {
    return LocaleId{QString::fromLatin1(language), QString::fromLatin1(script), std::nullopt};
}

}  // namespace

const QList<LocaleId>& AppLocalizationDelegate::supportedLocales() {
    // en_US stays first: it is the entry taken when no other fits.
    static const QList<LocaleId> locales{
        withCountry("en", "US"), withCountry("da", "DK"), withCountry("de", "DE"), withCountry("es", "ES"),
        withCountry("fi", "FI"), withCountry("fr", "FR"), withCountry("hu", "HU"), withCountry("id", "ID"),
        withCountry("it", "IT"), withCountry("ja", "JP"), withCountry("ko", "KR"), withCountry("nb", "NO"),
        withCountry("nl", "NL"), withCountry("pt", "BR"), withCountry("ro", "RO"), withCountry("ru", "RU"),
        withCountry("sv", "SE"), withCountry("tr", "TR"), withCountry("vi", "VN"), withScript("zh", "Hans"),
        withScript("zh", "Hant")};
    return locales;
}

bool AppLocalizationDelegate::isSupported(const LocaleId& locale) const {
    const auto& locales = supportedLocales();
    // Script and country are ignored: "pt_PT" or "zh" with script "Latn" both count as supported.
    return std::any_of(locales.begin(), locales.end(),
                       [&locale](const LocaleId& supported) { return supported.language == locale.language; });
}

QCoro::Task<std::shared_ptr<S>> AppLocalizationDelegate::load(LocaleId locale) const {
    co_return co_await S::load(std::move(locale));
}
