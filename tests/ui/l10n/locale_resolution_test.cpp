/*
 * Checks how a device's preferred languages, given as BCP 47 tags, map onto the app's supported
 * locales. resolveLocale walks the preferences in order. It takes the first supported match, first
 * by exact locale, then by script, then by language, and falls back to en_US. A second test pins
 * AppLocalizationDelegate's notion of "supported" to the language alone.
 */
#include "resources/l10n/app_localization_delegate.h"
#include "resources/l10n/locale_resolution.h"

#include <gtest/gtest.h>

namespace {

// Resolves against the delegate's own list, so these cases follow that list's contents and order.
QString resolvedName(const QStringList& preferred) {
    return resolveLocale(preferred, AppLocalizationDelegate::supportedLocales()).name();
}

// Chinese resolves by script. "zh-TW", "zh-HK" and "zh-MO" reach zh_Hant, while "zh-CN", "zh-SG"
// and bare "zh" reach zh_Hans. Other languages fall back to their single catalog whatever the
// region, so "pt-PT" gives pt_BR and "fr-CA" gives fr_FR. An empty list, "C" and an unsupported
// language give en_US.
TEST(LocaleResolutionTest, ChoosesBySupportedLocaleThenScriptThenLanguage) {
    const struct {
        QStringList preferred;
        const char* resolved;
    } cases[] = {
        {{QStringLiteral("en-US")}, "en_US"},
        {{QStringLiteral("fi-FI")}, "fi_FI"},
        {{QStringLiteral("zh-Hans-CN")}, "zh_Hans"},
        {{QStringLiteral("zh-Hant-TW")}, "zh_Hant"},
        {{QStringLiteral("zh-TW")}, "zh_Hant"},
        {{QStringLiteral("zh-HK")}, "zh_Hant"},
        {{QStringLiteral("zh-CN")}, "zh_Hans"},
        {{QStringLiteral("zh")}, "zh_Hans"},
        {{QStringLiteral("de-AT")}, "de_DE"},
        {{QStringLiteral("pt-PT")}, "pt_BR"},
        {{QStringLiteral("es-ES")}, "es_ES"},
        {{QStringLiteral("es-MX")}, "es_ES"},
        {{QStringLiteral("es")}, "es_ES"},
        {{QStringLiteral("fi")}, "fi_FI"},
        {{QStringLiteral("da-DK")}, "da_DK"},
        {{QStringLiteral("da-GL")}, "da_DK"},
        {{QStringLiteral("de-DE")}, "de_DE"},
        {{QStringLiteral("de-CH")}, "de_DE"},
        {{QStringLiteral("hu-HU")}, "hu_HU"},
        {{QStringLiteral("hu-RO")}, "hu_HU"},
        {{QStringLiteral("id-ID")}, "id_ID"},
        {{QStringLiteral("id")}, "id_ID"},
        {{QStringLiteral("it-IT")}, "it_IT"},
        {{QStringLiteral("it-CH")}, "it_IT"},
        {{QStringLiteral("fr-FR")}, "fr_FR"},
        {{QStringLiteral("fr-CA")}, "fr_FR"},
        {{QStringLiteral("fr-BE")}, "fr_FR"},
        {{QStringLiteral("ja")}, "ja_JP"},
        {{QStringLiteral("ja-JP")}, "ja_JP"},
        {{QStringLiteral("ko")}, "ko_KR"},
        {{QStringLiteral("ko-KR")}, "ko_KR"},
        {{QStringLiteral("nb")}, "nb_NO"},
        {{QStringLiteral("nb-NO")}, "nb_NO"},
        {{QStringLiteral("no")}, "nb_NO"},  // the platform reads plain Norwegian as Bokmål
        {{QStringLiteral("nn-NO")}, "en_US"},  // Nynorsk is another language
        {{QStringLiteral("nn")}, "en_US"},
        {{QStringLiteral("nl-NL")}, "nl_NL"},
        {{QStringLiteral("nl-BE")}, "nl_NL"},
        {{QStringLiteral("pt-BR")}, "pt_BR"},
        {{QStringLiteral("pt")}, "pt_BR"},
        {{QStringLiteral("ro")}, "ro_RO"},
        {{QStringLiteral("ro-RO")}, "ro_RO"},
        {{QStringLiteral("ro-MD")}, "ro_RO"},
        {{QStringLiteral("ru")}, "ru_RU"},
        {{QStringLiteral("ru-RU")}, "ru_RU"},
        {{QStringLiteral("ru-UA")}, "ru_RU"},
        {{QStringLiteral("sv")}, "sv_SE"},
        {{QStringLiteral("sv-SE")}, "sv_SE"},
        {{QStringLiteral("sv-FI")}, "sv_SE"},
        {{QStringLiteral("zh-SG")}, "zh_Hans"},
        {{QStringLiteral("zh-Hans-HK")}, "zh_Hans"},
        {{QStringLiteral("zh-MO")}, "zh_Hant"},
        {{QStringLiteral("zh-Hant-HK")}, "zh_Hant"},
        {{QStringLiteral("tr")}, "tr_TR"},
        {{QStringLiteral("tr-TR")}, "tr_TR"},
        {{QStringLiteral("tr-CY")}, "tr_TR"},
        {{QStringLiteral("vi")}, "vi_VN"},
        {{QStringLiteral("vi-VN")}, "vi_VN"},
        {{QStringLiteral("en-GB"), QStringLiteral("de-DE")}, "en_US"},  // the device's order decides
        {{QStringLiteral("el-GR"), QStringLiteral("fr-CA")}, "fr_FR"},  // unmatched languages are passed over
        {{QStringLiteral("el-GR")}, "en_US"},
        {{QStringLiteral("C")}, "en_US"},
        {{}, "en_US"},
    };
    // Failure messages name the preference list, joined with commas.
    for (const auto& c : cases)
        EXPECT_EQ(resolvedName(c.preferred), QString::fromLatin1(c.resolved)) << c.preferred.join(',').toStdString();
}

// isSupported checks the language alone. "pt" with "PT" and "zh" with "TW" pass though neither
// pair is listed, while "el" fails.
TEST(LocaleResolutionTest, SupportedMeansASupportedLanguage) {
    const AppLocalizationDelegate delegate;
    EXPECT_TRUE(delegate.isSupported(LocaleId{QStringLiteral("pt"), {}, QStringLiteral("PT")}));
    EXPECT_TRUE(delegate.isSupported(LocaleId{QStringLiteral("zh"), {}, QStringLiteral("TW")}));
    EXPECT_FALSE(delegate.isSupported(LocaleId{QStringLiteral("el"), {}, QStringLiteral("GR")}));
    // The list holds 21 locales. The first is en_US, the locale every unmatched case above
    // resolves to.
    EXPECT_EQ(AppLocalizationDelegate::supportedLocales().size(), 21);
    EXPECT_EQ(AppLocalizationDelegate::supportedLocales().first().name(), QStringLiteral("en_US"));
}

}  // namespace
