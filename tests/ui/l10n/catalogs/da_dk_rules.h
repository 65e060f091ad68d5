/*
 * Fixes what the da_DK catalog must hold: exact texts for chosen keys, item counts for two help
 * answers, the keys left as in en_US, and the results of filling a few templates with sample
 * arguments. The arrays come first because kRules refers to them by name. kRules is then taken by
 * address into kAllCatalogRules in all_catalog_rules.h. Each array is an inline constexpr
 * variable, so this header can be included in several translation units without clashing
 * definitions.
 */
#pragma once

#include "ui/l10n/catalog_rules.h"

namespace da_dk {

// Each entry pairs a catalog key with its full expected text. {0} and {1} mark the slots that the
// arguments block in kRules fills. The contact subject joins its parts with U+2013, where de_DE
// uses a plain hyphen. Trailing blanks are part of the value, as in shareAppSubject and
// barcodeCreationMaxLength. Every placeholder text here starts with f.eks. and a blank, the same
// hintPrefix that kRules sets.
inline constexpr ExactText kExactTexts[] = {
    {"DMATextSmall",
     u"Ved at trykke 'Fortsæt' accepterer du vores <a href=\"{0}\">Vilkår for brug</a> og bekræfter, at du har "
     u"læst vores <a href=\"{1}\">Privatlivspolitik</a>."},
    {"exportMultipleCodes", u"Koder ({0})"},
    {"formContactSubject", u"Support til Tivora (iOS) \u2013 {0} \u2013 bruger-ID: {1}"},
    {"qrUnsupportedCharacterError", u"Tegnet \"{0}\" understøttes ikke."},
    {"resultMonths", u"{0} måneder"},
    {"searchingForBarcode", u"Søger efter koden <b>{0}</b> i vores database med +310 mio. produkter"},
    {"csvDate", u"Dato"},
    {"csvQuantity", u"Antal"},
    {"csvContent", u"Indhold"},
    {"csvType", u"Type"},
    {"batchScanTitle", u"Batch-scanning"},
    {"shareAppSubject", u"Tivora er blevet delt med dig! "},
    {"shareAppBody", u"Opret og scan enhver QR-kode"},
    {"shareAmazonResult", u"Se dette på Amazon"},
    {"formContactOpt2", u"Løsning af tekniske problemer"},
    {"formContactOpt5", u"Annoncering"},
    {"formContactOpt6", u"Andet"},
    {"formContactOpt7", u"Teknisk forespørgsel"},
    {"DMATitle", u"Velkommen til <b>Tivora</b>"},
    {"dmaLoaderTitle", u"<b>Vent</b> venligst..."},
    {"instructionsLotteryTitle", u"Tag et <b>tydeligt foto</b> af din lodseddel"},
    {"alertLotteryError", u"Der opstod en fejl\nPrøv igen senere"},
    {"lotteryJackpot", u"Jackpot*"},
    {"lotteryDisclaimer",
     u"Tjek altid med din lokale lotteriforhandler for at bekræfte dine gevinster. Tivora er ikke ansvarlig for "
     u"upræcise resultater eller hævdede gevinster."},
    {"needHelpScreenAnswer13_1",
     u"<p>Hvis du stadig oplever problemer med Tivora, kan du kontakte os via funktionen \"Feedback & support\" i "
     u"indstillingerne.</p>"},
    {"promptCalendarAccessTitle", u"\"Tivora\" har brug for adgang til din kalender."},
    {"promptContactsAccessTitle", u"\"Tivora\" beder om adgang til dine kontakter."},
    {"barcodeCreationPlaceholderEan13", u"f.eks. 1234567890123"},
    {"barcodeCreationPlaceholderEan8", u"f.eks. 12345678"},
    {"barcodeCreationPlaceholderUpca", u"f.eks. 123456789012"},
    {"barcodeCreationPlaceholderUpce", u"f.eks. 12345678"},
    {"qrCreationPhonePlaceholder", u"f.eks. 12345678"},
    {"qrCreationZipCodePlaceholder", u"f.eks. 1234"},
    {"qrCreationLatitudePlaceholder", u"f.eks. 21.52536"},
    {"qrCreationLongitudePlaceholder", u"f.eks. -78.22579"},
    {"qrCreationAltitudePlaceholder", u"f.eks. 34"},
    {"ButtonsheetHistoryItem1", u"Dato \u2013 nyeste først"},
    {"ButtonsheetHistoryItem2", u"Dato \u2013 ældste først"},
    {"barcodeCreationMaxLength", u"Tegnbegrænsning overskredet "},
};

// The first two tips of the English list are one item here.
inline constexpr HelpList kHelpLists[] = {{"needHelpScreenAnswer1_1", 6}, {"needHelpScreenAnswer8", 2}};

// Keys whose da_DK text is the same as en_US, kept in byte order with capitals before lowercase.
inline constexpr const char* kEnglishKeys[] = {
    "CreateCodeTitle4", "ResultTitleScore", "creationQrSms", "creationQrWhatsapp", "csvType",
    "historyActionButtonLike", "historyActionButtonUnlike", "lotteryTitleMatch", "okButtonModal",
    "qrCreationBccLabel", "qrCreationCcLabel", "qrCreationSms", "scan", "scanner",
};

// Names needHelpScreenAnswer1_1, the same answer that kHelpLists counts as 6 items. id_ID pairs
// that key the same way in both lists.
inline constexpr const char* kMarkupDiffers[] = {"needHelpScreenAnswer1_1"};

// Designated initializers must follow the member order of CatalogRules, so a new field goes in its
// declared place. Each arguments value is a template from kExactTexts filled in.
// exportMultipleCodes with 1000 gives Koder (1000). resultMonths with 1 gives 1 måneder, with no
// singular form. formContactSubject takes the English Other with id-7, or Technical issue with an
// empty id. qrUnsupportedCharacterError keeps & unescaped. searchingForBarcode is filled with
// nothing and with <i>1</i>.
inline constexpr CatalogRules kRules{
    .localeName = "da_DK",
    .exactTexts = kExactTexts,
    .beginnings = {},
    .helpLists = kHelpLists,
    .arguments =
        {
            .codes1000 = u"Koder (1000)",
            .months1 = u"1 måneder",
            .subjectOther = u"Support til Tivora (iOS) \u2013 Other \u2013 bruger-ID: id-7",
            .subjectNoId = u"Support til Tivora (iOS) \u2013 Technical issue \u2013 bruger-ID: ",
            .ampersand = u"Tegnet \"&\" understøttes ikke.",
            .searchingNothing = u"Søger efter koden <b></b> i vores database med +310 mio. produkter",
            .searchingMarkup = u"Søger efter koden <b><i>1</i></b> i vores database med +310 mio. produkter",
            .consent = u"Ved at trykke 'Fortsæt' accepterer du vores "
                       u"<a href=\"https://tivora.example/terms-of-use\">Vilkår for brug</a> og bekræfter, at du "
                       u"har læst vores <a href=\"https://tivora.example/privacy-policy\">Privatlivspolitik</a>.",
        },
    .englishKeys = kEnglishKeys,
    .hintPrefix = u"f.eks. ",
    .markupDiffers = kMarkupDiffers,
    .lineBreaksDiffer = {},
    .endsDiffer = {},
    // Plain double quotes and no apostrophe.
    .forbiddenCharacters = u"'\u2018\u2019\u201A\u201C\u201D\u201E\u00AB\u00BB",
    .forbiddenCharactersAllowedIn = {},
};

}  // namespace da_dk
