/*
 * Holds the nb_NO expectations for the catalog checks, built like the it_IT rules as compile-time
 * arrays that kRules points to. The exact-text table is much longer here: beyond the argument
 * messages, it covers plain labels, dialogs, food labels and help answers. Unlike it_IT, this
 * locale fills the markupDiffers, lineBreaksDiffer and endsDiffer lists, sets namesTranslated, and
 * names two keys in forbiddenCharactersAllowedIn. The arguments block again spells out the six
 * placeholder messages after substitution.
 */
#pragma once

#include "ui/l10n/catalog_rules.h"

namespace nb_no {

inline constexpr ExactText kExactTexts[] = {
    {"DMATextSmall",
     u"Ved å trykke på 'Fortsett' godtar du våre <a href=\"{0}\">Brukervilkår</a> og bekrefter at du har lest "
     u"gjennom vår <a href=\"{1}\">Personvernerklæring</a>."},
    {"exportMultipleCodes", u"Koder ({0})"},
    {"formContactSubject", u"Støtte for Tivora (iOS) \u2013 {0} \u2013 BrukerID: {1}"},
    {"qrUnsupportedCharacterError", u"Tegnet \"{0}\" støttes ikke"},
    {"resultMonths", u"{0} måneder"},
    {"searchingForBarcode", u"Søker etter koden <b>{0}</b> i vår database med mer enn 310 millioner produkter"},
    {"dmaLoaderTitle", u"<b>Vent</b> litt\u00A0..."},
    {"searchingForBatch", u"Søker etter koder i vår database med mer enn 310 millioner produkter"},
    {"tryWithDifferentCodeDescription", u"Mer enn 310 millioner produkter i databasen vår!"},
    {"qrCreationEapMethodOption3", u"AKA PRIME"},
    {"qrCreationPhase2Option6", u"AKA PRIME"},
    {"creationQrWhatsapp", u"WhatsApp"},
    {"alertTitleErrorImageScanner", u"Uff da! Opplastingen av bildet ditt mislyktes"},
    {"lotteryTitleOdds", u"Vinnersjanse 1 til"},
    {"lotteryWinningTitle", u"Vinnerlodd"},
    {"lotteryTitleNotFound", u"Fant ikke lodd"},
    {"lotteryTitlePrizes", u"Gevinster og vinnersjanser"},
    {"UpdateModalTitle", u"Vi blir stadig bedre!"},
    {"barcodeCreationInputTitle", u"Angi kode"},
    {"infoTooltipBarcodeEan13", u"Skriv inn 13 tall i feltet"},
    {"qrCreationAddressPlaceholder", u"f.eks. Skogstien"},
    {"qrCreationCityPlaceholder", u"f.eks. Kristiansand"},
    {"qrCreationStatePlaceholder", u"f.eks. Agder"},
    {"qrCreationCountryPlaceholder", u"f.eks. Norge"},
    {"barcodeCreationPlaceholderEan13", u"f.eks. 1234567890123"},
    {"qrCreationLatitudePlaceholder", u"f.eks. 21.52536"},
    {"qrCreationLongitudePlaceholder", u"f.eks. 78.22579"},
    {"qrCreationTextPlaceholder", u"Skriv inn her"},
    {"qrCreationDatePlaceholder", u"Velg en dato"},
    {"mainScreenModalPlaceholder", u"12345"},
    {"ratingModalCancelButton", u"Nei, takk"},
    {"batchScanModalAccept", u"Ja, avbryt"},
    // The rows of the vocabulary, the food labels, the dialogs and the texts with markup.
    {"BarcodeCreationButton", u"Opprett"},
    {"ButtonsheetHistoryItem1", u"Dato \u2013 nyligste først"},
    {"ButtonsheetHistoryItem2", u"Dato \u2013 eldste først"},
    {"ButtonsheetHistoryItem3", u"Alfabetisk"},
    {"ButtonsheetHistoryItem4", u"Omvendt alfabetisk"},
    {"ButtonsheetHistoryTitle", u"Sorter etter"},
    {"CreateCodeTitle", u"QR-kode"},
    {"CreateCodeTitle2", u"Strekkode"},
    {"CreateCodeTitle3", u"Aztec"},
    {"CreateCodeTitle4", u"Data Matrix"},
    {"CreatedCodeTagCreated", u"Opprettet"},
    {"DMAContinueButton", u"Fortsett"},
    {"DMAText", u"Del og få tilgang til informasjon umiddelbart med QR-skanning og oppretting av koder\u00A0"},
    {"DMATitle", u"Velkommen til <b>Tivora</b>"},
    {"EmptyScreenHistoryTitle", u"Historikken din er tom!"},
    {"Historyitem1", u"Alle"},
    {"Historyitem2", u"Skannet"},
    {"Historyitem3", u"Opprettet"},
    {"Historyitem4", u"Favoritter"},
    {"Historysearch", u"Søk"},
    {"OnboardingContinueButton", u"Fortsett"},
    {"ResultTitleValues", u"Verdier per 100\u00A0g"},
    {"ScanScreenButtonManual", u"Manuell input"},
    {"ScanScreenGuidelines", u"Plasser koden innenfor rammen for å skanne"},
    {"ScanScreenTabButtonManual", u"Manuell"},
    {"ScanScreenTabButtonMulti", u"Flere"},
    {"ScanScreenTabButtonSingle", u"Én"},
    {"ToastInvalidCode", u"Ugyldig kode"},
    {"alertLotteryError", u"Det oppstod en feil\nPrøv igjen"},
    {"barcodeCreationMaxLength", u"Tegngrensen er overskredet "},
    {"barcodeResultPageNoConnectionTitle", u"Ingen tilkobling"},
    {"barcodeTitle", u"Strekkode"},
    {"batchScanTitle", u"Satsvis skanning"},
    {"cancelButton", u"Avbryt"},
    {"closeButton", u"Lukk"},
    {"codeCopiedToClipboard", u"Koden er kopiert til utklippstavlen"},
    {"codeCreationScreenButton", u"Opprett kode"},
    {"createCodeBackButton", u"Avbryt"},
    {"createCodeTitle", u"Opprett kode"},
    {"creationQrEmail", u"E-post"},
    {"creationQrLocation", u"Plassering"},
    {"creationQrModalUnsavedChanges", u"Hvis du lukker nå, går alle endringer tapt"},
    {"creationQrModalUnsavedChangesCancel", u"Avbryt"},
    {"creationQrModalUnsavedChangesLeave", u"Ja, lukk"},
    {"creationQrText", u"Tekst"},
    {"creationQrTwitter", u"Twitter"},
    {"creationQrWifi", u"Wi-Fi"},
    {"delete", u"Slett"},
    {"deleteCodePermanentlyFromHistory", u"Slett kode permanent fra logg?"},
    {"ecoScoreA", u"Svært lav miljøpåvirkning"},
    {"ecoScoreE", u"Svært høy miljøpåvirkning"},
    {"export", u"Eksporter"},
    {"exportAll", u"Eksporter alle"},
    {"history", u"Logg"},
    {"historyActionButtonDelete", u"Slett"},
    {"historyActionButtonLike", u"Liker"},
    {"historyActionButtonUnlike", u"Liker ikke"},
    {"historyDeselectBtn", u"Velg bort"},
    {"historySelectBtn", u"Velg"},
    {"instructionsLotteryTitle", u"Ta et <b>tydelig bilde</b> av loddet"},
    {"lottery", u"Lotteri"},
    {"lotteryDisclaimer",
     u"Sjekk alltid hos din lokale lotteriforhandler for å bekrefte premier. Tivora er ikke ansvarlig for "
     u"unøyaktige resultater eller innkreving av premier."},
    {"lotteryErrorEmpty", u"Felt kan ikke være tomme"},
    {"lotteryErrorMissing", u"Fyll inn tallene som mangler"},
    {"mainScreenBatchScanSuccessButton", u"Ferdig"},
    {"mainScreenModalCancelButton", u"Avbryt"},
    {"mainScreenModalSearchButton", u"Søk"},
    {"mainScreenNoPermissionCta", u"Tillat"},
    {"mainScreenNoPermissionText", u"Gi kameraet tillatelse til å skanne koder"},
    {"myCodesScreenCreateButton", u"Opprett"},
    {"needHelpScreenAnswer10",
     u"<p>Trykk på \u00ABLogg\u00BB-knappen i den nederste navigasjonslinjen i appen. En liste med dine skannede "
     u"koder vil vises. Trykk på koden for å åpne skanningen.</p>"},
    {"needHelpScreenAnswer13_1",
     u"<p>Hvis du fortsatt har problemer med Tivora, kan du kontakte oss ved å bruke \\\u00ABTilbakemelding og "
     u"støtte\\\u00BB-funksjonen i Innstillinger.</p>"},
    {"needHelpScreenAnswer2",
     u"<p>Hvis det ikke er nok lys, trykker du på lynikonet øverst på skjermen for å bruke telefonens lommelykt "
     u"til å belyse koden.</p>"},
    {"needHelpScreenAnswer3",
     u"<p>Plasser koden i skanneområdet, som er ruten du ser på skjermen. Slik sikrer du riktig skanning.</p>"},
    {"needHelpScreenAnswer5",
     u"<p>Trykk på \u00ABSett inn\u00BB-knappen under skanneområdet. Tastaturet vises. Deretter kan du angi "
     u"ønsket kode manuelt. Når du har skrevet den inn, trykker du på Søk for å vise resultatet.</p>"},
    {"needHelpScreenAnswer9",
     u"<p>Trykk på \u00ABInnstillinger\u00BB i den nederste navigasjonslinjen i appen. Trykk deretter på "
     u"\u00ABLydeffekter\u00BB-alternativet og deaktiver det.</p>"},
    {"needHelpScreenTitle", u"Hjelpeveiledning"},
    {"nova1", u"Ubehandlet eller minimalt prosessert mat"},
    {"nova4", u"Ultraprosessert mat"},
    {"nutriScoreA", u"Svært god ernæringskvalitet"},
    {"nutriScoreE", u"Svært dårlig ernæringskvalitet"},
    {"nutrientInformationFatLow", u"Små mengder fett"},
    {"nutrientInformationSaturatedFatModerate", u"Moderate mengder mettet fett"},
    {"nutrientInformationSugarsHigh", u"Store mengder sukker"},
    {"optInContinueButton", u"Fortsett"},
    {"promptCalendarAccessTitle", u"\u00ABTivora\u00BB trenger tillatelse for å få tilgang til kalenderen din."},
    {"promptContactsAccessTitle", u"\u00ABTivora\u00BB trenger tilgang til kontaktene dine."},
    {"promptNoConnectionButtonCancel", u"Avbryt"},
    {"promptNoConnectionButtonTryAgain", u"Prøv på nytt"},
    {"promptNoConnectionDescription", u"Det ser ut til at det er noe galt med internettforbindelsen din"},
    {"promptPrivacyLibraryAccessSettingsCancelButton", u"Avbryt"},
    {"promptPrivacyLibraryAccessSettingsSettingsButton", u"Innstillinger"},
    {"qrCreationBodyLabel", u"Brødtekst\n"},
    {"qrCreationEmail", u"E-post"},
    {"qrCreationLocation", u"Plassering"},
    {"qrCreationText", u"Tekst"},
    {"qrCreationTwitter", u"X"},
    {"qrCreationWifi", u"Wi-Fi"},
    {"qrResultCalendarCta", u"Åpne i kalender"},
    {"qrResultEmailCta", u"Send e-post"},
    {"qrResultLocationIosCta", u"Åpne med Maps"},
    {"qrResultPageUrlUnavailable", u"Kan ikke lansere kode"},
    {"qrResultPhoneCta", u"Ring"},
    {"qrResultSmsCta", u"Send melding"},
    {"qrResultTextCta", u"Søk på Google"},
    {"qrResultTwitterCta", u"Åpne med X"},
    {"qrResultUrlCta", u"Åpne i nettleser"},
    {"qrResultVcardCta", u"Legg til i kontaktliste"},
    {"qrResultWifiCta", u"Koble til Wi-Fi"},
    {"resultPageCloseButton", u"Lukk"},
    {"resultsPageShareCsv", u"Del som CSV"},
    {"resultsPageShareJpegImage", u"Del bilde (JPEG)"},
    {"resultsPageSurveySubmit", u"Send inn"},
    {"save", u"Lagre"},
    {"scan", u"Skann"},
    {"scanner", u"Skanner"},
    {"selectAllBtn", u"Alle"},
    {"settings", u"Innstillinger"},
    {"settingsPreferences", u"Innstillinger"},
    {"shareAppSubject", u"Tivora er delt med deg! "},
    {"somethingWrongHappened", u"Noe gikk galt"},
    {"submit", u"Send inn"},
    {"tryWithDifferentCodeHeader", u"Prøv med en annen kode. "},
    {"yesDelete", u"Ja, slett"},
};

// These three texts are checked only by how they begin. Unlike in it_IT, the power disclaimer runs
// past the asterisk into the next word. The mega disclaimer is keyed lotteryMegaDisclaimer here,
// not lotteryPrizeMegaDisclaimer. needHelpScreenAnswer8 also has a help-list row below, and its
// prefix stops inside the first list item, right after <ul><li><p>.
inline constexpr ExactText kBeginnings[] = {
    {"lotteryPrizePowerDisclaimer",
     u"Totalt er sannsynligheten for å få gevinst ca. 1 til 24,87.\n*Jackpotgevinsten"},
    {"lotteryMegaDisclaimer", u"Alle faste gevinster og Megaplier-gevinster"},
    {"needHelpScreenAnswer8", u"<p>Det er to måter å slette skanneloggen din på:</p><ul><li><p>"},
};

// The list of the first answer closes its last item with an opening paragraph tag, as stored.
inline constexpr HelpList kHelpLists[] = {{"needHelpScreenAnswer8", 2}};

// Keys passed as englishKeys, in byte order. Of these, only CreateCodeTitle4 also has a row in
// kExactTexts, where its text is Data Matrix.
inline constexpr const char* kEnglishKeys[] = {
    "CreateCodeTitle4",  "ResultTitleScore",      "creationQrSms",      "csvType",           "lotteryTitleMatch",
    "okButtonModal",     "qrCreationArtistLabel", "qrCreationBccLabel", "qrCreationCcLabel", "qrCreationSms",
};

// Twitter's record is named X; the AKA Prime choices are written in capitals.
inline constexpr const char* kNamesTranslated[] = {
    "qrCreationEapMethodOption3", "qrCreationPhase2Option6", "qrCreationTwitter"};

// needHelpScreenAnswer1_1 has no exact text, beginning or help-list row in these rules, though the
// it_IT rules give it a help-list row with 7. Here it is named only under markupDiffers.
inline constexpr const char* kMarkupDiffers[] = {"needHelpScreenAnswer1_1"};

// qrCreationBodyLabel is the one exact text here that ends with a newline, Brødtekst followed by
// \n. It is also listed in kEndsDiffer.
inline constexpr const char* kLineBreaksDiffer[] = {"qrCreationBodyLabel"};

// Both keys end in whitespace in kExactTexts: qrCreationBodyLabel ends in a newline and
// tryWithDifferentCodeHeader in a space.
inline constexpr const char* kEndsDiffer[] = {"qrCreationBodyLabel", "tryWithDifferentCodeHeader"};

// Both sort options contain U+2013, which forbiddenCharacters includes. These two keys are what
// kRules passes as forbiddenCharactersAllowedIn.
inline constexpr const char* kDashKeys[] = {"ButtonsheetHistoryItem1", "ButtonsheetHistoryItem2"};

// The argument examples are traced through the templates above. exportMultipleCodes with 1000
// gives Koder (1000). resultMonths with 1 gives 1 måneder, keeping the plural because {0} is only
// replaced. formContactSubject keeps its U+2013 dashes around Other and id-7, and with Technical
// issue and an empty id it ends right after BrukerID: and a space. searchingForBarcode with
// <i>1</i> places that markup inside <b> untouched. Compared with it_IT, the forbidden set adds
// U+2019, U+201C, U+201D, U+2026 and both dashes, and drops the guillemets.
inline constexpr CatalogRules kRules{
    .localeName = "nb_NO",
    .exactTexts = kExactTexts,
    .beginnings = kBeginnings,
    .helpLists = kHelpLists,
    .arguments =
        {
            .codes1000 = u"Koder (1000)",
            .months1 = u"1 måneder",
            .subjectOther = u"Støtte for Tivora (iOS) \u2013 Other \u2013 BrukerID: id-7",
            .subjectNoId = u"Støtte for Tivora (iOS) \u2013 Technical issue \u2013 BrukerID: ",
            .ampersand = u"Tegnet \"&\" støttes ikke",
            .searchingNothing = u"Søker etter koden <b></b> i vår database med mer enn 310 millioner produkter",
            .searchingMarkup =
                u"Søker etter koden <b><i>1</i></b> i vår database med mer enn 310 millioner produkter",
            .consent = u"Ved å trykke på 'Fortsett' godtar du våre "
                       u"<a href=\"https://tivora.example/terms-of-use\">Brukervilkår</a> og bekrefter at du har lest "
                       u"gjennom vår <a href=\"https://tivora.example/privacy-policy\">Personvernerklæring</a>.",
        },
    .englishKeys = kEnglishKeys,
    .hintPrefix = u"f.eks. ",
    .markupDiffers = kMarkupDiffers,
    .lineBreaksDiffer = kLineBreaksDiffer,
    .endsDiffer = kEndsDiffer,
    // Guillemets are the only quotation marks; an en dash stands only in the two date sort options.
    .forbiddenCharacters = u"\"'\u2018\u2019\u201A\u201C\u201D\u201E\u2026\u2013\u2014",
    .forbiddenCharactersAllowedIn = kDashKeys,
    .namesTranslated = kNamesTranslated,
};

}  // namespace nb_no
