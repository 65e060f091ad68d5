/*
 * Fixes what the fi_FI catalog must hold and gathers it in kRules for kAllCatalogRules. Besides
 * texts and counts, it names one key in lineBreaksDiffer and one in endsDiffer, the only catalog
 * here to set both. The quotes in DMATextSmall, qrUnsupportedCharacterError and
 * needHelpScreenAnswer13_1 all use U+201D on both sides. That is why U+201D and the apostrophes
 * are absent from the forbidden list.
 */
#pragma once

#include "ui/l10n/catalog_rules.h"

namespace fi_fi {

// onboardingPricingSlide2Subtitle holds a \n with a blank before it. shareAppSubject stops at the
// exclamation mark with no blank. Both are part of the expected text.
inline constexpr ExactText kExactTexts[] = {
    {"DMATextSmall",
     u"Napauttamalla \u201DJatka\u201D hyväksyt <a href=\"{0}\">käyttöehtomme</a> ja vahvistat, että olet lukenut "
     u"yhtiömme <a href=\"{1}\">tietosuojaselosteen</a>."},
    {"exportMultipleCodes", u"Koodit ({0})"},
    {"formContactSubject", u"Tivora -tuki (iOS) - {0} - Käyttäjätunnus: {1}"},
    {"qrUnsupportedCharacterError", u"Merkkiä \u201D{0}\u201D ei tueta"},
    {"resultMonths", u"{0} kuukautta"},
    {"searchingForBarcode", u"Haetaan koodia <b>{0}</b> yli 310 milj. tuotteen tietokannasta"},
    {"BarcodeCreationButton", u"Luo"},
    {"settings", u"Asetukset"},
    {"SettingThemesSystemDefault", u"Järjestelmän oletus"},
    {"UpdateModalTitle", u"Pyrimme jatkuvasti parempaan!"},
    {"shareAppSubject", u"Tivora on jaettu sinulle!"},
    {"onboardingPricingSlide2Subtitle", u"Skannaa kaikentyyppiset koodit, \ntukee yli 30 eri koodimuotoa"},
    {"alertLotteryError", u"Tapahtui virhe\nYritä uudelleen myöhemmin"},
    {"needHelpScreenQuestion1", u"Miten skannaan QR- tai viivakoodin?"},
    {"needHelpScreenAnswer13_1",
     u"<p>Jos sinulla on edelleen Tivora -sovelluksen käyttöön liittyviä ongelmia, ota meihin yhteyttä "
     u"\u201DAsetukset\u201D-valikon kohdasta \u201DPalaute ja tuki\u201D.</p>"},
    {"DMAContinueButton", u"Jatka"},
};

// 7 items for needHelpScreenAnswer1_1 and 2 for needHelpScreenAnswer8, as in de_DE.
inline constexpr HelpList kHelpLists[] = {{"needHelpScreenAnswer1_1", 7}, {"needHelpScreenAnswer8", 2}};

// Names Finnish writes as en_US does.
inline constexpr const char* kEnglishKeys[] = {
    "CreateCodeTitle4", "lotteryTitleMatch",
};

// The second onboarding subtitle shows on two lines; the shared subject has no blank at its end.
inline constexpr const char* kLineBreaksDiffer[] = {"onboardingPricingSlide2Subtitle"};
// shareAppSubject above stops at the exclamation mark, where da_DK, de_DE, es_ES, hu_HU and id_ID
// end theirs with a blank.
inline constexpr const char* kEndsDiffer[] = {"shareAppSubject"};

// Only two keys match en_US here. In arguments, resultMonths with 1 gives 1 kuukautta.
// qrUnsupportedCharacterError with & gives the & between two U+201D marks. The hintPrefix esim.
// with a blank appears in no text above.
inline constexpr CatalogRules kRules{
    .localeName = "fi_FI",
    .exactTexts = kExactTexts,
    .beginnings = {},
    .helpLists = kHelpLists,
    .arguments =
        {
            .codes1000 = u"Koodit (1000)",
            .months1 = u"1 kuukautta",
            .subjectOther = u"Tivora -tuki (iOS) - Other - Käyttäjätunnus: id-7",
            .subjectNoId = u"Tivora -tuki (iOS) - Technical issue - Käyttäjätunnus: ",
            .ampersand = u"Merkkiä \u201D&\u201D ei tueta",
            .searchingNothing = u"Haetaan koodia <b></b> yli 310 milj. tuotteen tietokannasta",
            .searchingMarkup = u"Haetaan koodia <b><i>1</i></b> yli 310 milj. tuotteen tietokannasta",
            .consent = u"Napauttamalla \u201DJatka\u201D hyväksyt "
                       u"<a href=\"https://tivora.example/terms-of-use\">käyttöehtomme</a> ja vahvistat, että olet "
                       u"lukenut yhtiömme <a href=\"https://tivora.example/privacy-policy\">tietosuojaselosteen</a>.",
        },
    .englishKeys = kEnglishKeys,
    .hintPrefix = u"esim. ",
    .markupDiffers = {},
    .lineBreaksDiffer = kLineBreaksDiffer,
    .endsDiffer = kEndsDiffer,
    // Quoted names stand between two closing quotation marks.
    .forbiddenCharacters = u"\"\u201C\u201E\u00AB\u00BB",
    .forbiddenCharactersAllowedIn = {},
};

}  // namespace fi_fi
