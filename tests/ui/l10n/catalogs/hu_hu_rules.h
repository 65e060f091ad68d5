/*
 * Fixes what the hu_HU catalog must hold: exact texts, texts fixed by their start, help-list
 * counts, keys kept as in en_US and formatted samples, all gathered in kRules. The Mega lottery
 * disclaimer appears both in kBeginnings and in kLineBreaksDiffer, because its fixed start runs on
 * one line. The arrays are declared before kRules, which names each of them.
 */
#pragma once

#include "ui/l10n/catalog_rules.h"

namespace hu_hu {

// Some endings are part of the value. DMAText ends with a no-break space, U+00A0.
// barcodeCreationMaxLength ends with a blank, while qrCreationCharacterLimitError, with the same
// words, has none. resultMonths keeps Hónapok capitalized after the number.
// qrCreationStatePlaceholder is pl. followed by a hyphen, so it begins with hintPrefix.
inline constexpr ExactText kExactTexts[] = {
    {"DMATextSmall",
     u"A 'Folytatás' gombra koppintással elfogadod a <a href=\"{0}\">Használati feltételeinket</a> és megerősíted, "
     u"hogy elolvastad az <a href=\"{1}\">Adatvédelmi szabályzatunkat</a>."},
    {"exportMultipleCodes", u"Kódok ({0})"},
    {"formContactSubject", u"Támogatás a Tivora-hoz (iOS) \u2013 {0} \u2013 Felh. azon.: {1}"},
    {"qrUnsupportedCharacterError", u"A(z) \u201E{0}\u201D karakter nem támogatott"},
    {"resultMonths", u"{0} Hónapok"},
    {"searchingForBarcode", u"A(z) <b>{0}</b> kód keresése a +310 M termék adatbázisában"},
    {"BarcodeCreationButton", u"Létrehozás"},
    {"youDontHaveAnyScannedCodes", u"Nincs beolvasott kódod."},
    {"DMAContinueButton", u"Folytatás"},
    {"formContactOpt2", u"Technikai problémák megoldása"},
    {"formContactOpt5", u"Hirdetés"},
    {"formContactOpt6", u"Egyéb"},
    {"formContactOpt7", u"Technikai kérdés"},
    {"csvDate", u"Dátum"},
    {"csvQuantity", u"Mennyiség"},
    {"csvContent", u"Tartalom"},
    {"csvType", u"Típus"},
    {"batchScanTitle", u"Kötegelt beolvasás"},
    {"shareAppSubject", u"A Tivora meg lett osztva veled! "},
    {"shareAppBody", u"Készíts és olvass be QR-kódokat"},
    {"shareAmazonResult", u"Nézd meg az Amazonon"},
    {"DMATitle", u"Üdvözöl a <b>Tivora</b>"},
    {"dmaLoaderTitle", u"Kérlek, <b>várj...</b>"},
    {"instructionsLotteryTitle", u"Készíts <b>éles képet</b> a jegyedről"},
    {"alertLotteryError", u"Hiba történt.\nPróbáld újra később."},
    {"lotteryJackpot", u"Jackpot*"},
    {"needHelpScreenAnswer13_1",
     u"<p>Ha továbbra is problémáid vannak a Tivora-val, lépj kapcsolatba velünk a \u201EBeállításokban\u201D lévő "
     u"\u201EVisszajelzés és támogatás\u201D funkció segítségével.</p>"},
    {"lotteryDisclaimer",
     u"Mindig egyeztess a helyi lottókereskedővel a nyereményed megerősítése érdekében. A Tivora nem vállal "
     u"felelősséget a pontatlan eredményekért vagy nyereményigénylésekért."},
    {"promptCalendarAccessTitle", u"A \u201ETivora\u201D engedélyt kér a naptáradhoz való hozzáféréshez."},
    {"promptContactsAccessTitle", u"A \u201ETivora\u201D hozzá szeretne férni a kontaktjaidhoz."},
    {"DMAText", u"Ossz meg és érj el információkat azonnal a QR-kód beolvasással és létrehozással\u00A0"},
    {"barcodeCreationMaxLength", u"Karakterlimit túllépve "},
    {"qrCreationCharacterLimitError", u"Karakterlimit túllépve"},
    {"ButtonsheetHistoryItem1", u"Dátum \u2013 Legújabb elöl"},
    {"ButtonsheetHistoryItem2", u"Dátum \u2013 Legrégebbi elöl"},
    {"qrCreationStatePlaceholder", u"pl. -"},
};

// Only the opening words up to the asterisk are fixed. Power breaks before the asterisk with \n,
// and Mega with a blank.
inline constexpr ExactText kBeginnings[] = {
    {"lotteryPrizePowerDisclaimer", u"A nyerési esély körülbelül 1 a 24,87-hez.\n*"},
    // One line: a blank where en_US has the line separator.
    {"lotteryPrizeMegaDisclaimer", u"A nyerési esély körülbelül 1 a 24-hez. *"},
};

// 7 items for needHelpScreenAnswer1_1 and 2 for needHelpScreenAnswer8.
inline constexpr HelpList kHelpLists[] = {{"needHelpScreenAnswer1_1", 7}, {"needHelpScreenAnswer8", 2}};

// Keys whose hu_HU text is the same as en_US, in byte order.
inline constexpr const char* kEnglishKeys[] = {
    "CreateCodeTitle4", "creationQrSms", "creationQrWhatsapp", "creationQrWifi", "lotteryTitleMatch", "qrCreationSms",
};

// Goes with the one-line Mega beginning above.
inline constexpr const char* kLineBreaksDiffer[] = {"lotteryPrizeMegaDisclaimer"};

// In arguments, formContactSubject joins its parts with U+2013, around Other and id-7 or around
// Technical issue with an empty id. The empty id leaves the text ending in azon.: and a blank.
// searchingForBarcode with <i>1</i> keeps that markup inside <b>, giving A(z) <b><i>1</i></b>.
// resultMonths with 1 gives 1 Hónapok.
inline constexpr CatalogRules kRules{
    .localeName = "hu_HU",
    .exactTexts = kExactTexts,
    .beginnings = kBeginnings,
    .helpLists = kHelpLists,
    .arguments =
        {
            .codes1000 = u"Kódok (1000)",
            .months1 = u"1 Hónapok",
            .subjectOther = u"Támogatás a Tivora-hoz (iOS) \u2013 Other \u2013 Felh. azon.: id-7",
            .subjectNoId = u"Támogatás a Tivora-hoz (iOS) \u2013 Technical issue \u2013 Felh. azon.: ",
            .ampersand = u"A(z) \u201E&\u201D karakter nem támogatott",
            .searchingNothing = u"A(z) <b></b> kód keresése a +310 M termék adatbázisában",
            .searchingMarkup = u"A(z) <b><i>1</i></b> kód keresése a +310 M termék adatbázisában",
            .consent = u"A 'Folytatás' gombra koppintással elfogadod a "
                       u"<a href=\"https://tivora.example/terms-of-use\">Használati feltételeinket</a> és "
                       u"megerősíted, hogy elolvastad az <a href=\"https://tivora.example/privacy-policy\">Adatvédelmi "
                       u"szabályzatunkat</a>.",
        },
    .englishKeys = kEnglishKeys,
    .hintPrefix = u"pl. ",
    .markupDiffers = {},
    .lineBreaksDiffer = kLineBreaksDiffer,
    .endsDiffer = {},
    // Quotation marks open with U+201E and close with U+201D.
    .forbiddenCharacters = u"\"\u201C\u201A\u00AB\u00BB",
    .forbiddenCharactersAllowedIn = {},
};

}  // namespace hu_hu
