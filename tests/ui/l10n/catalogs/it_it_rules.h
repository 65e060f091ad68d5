/*
 * Holds the it_IT expectations for the catalog checks as compile-time tables gathered into one
 * CatalogRules value, kRules. Full texts keyed by message name sit in kExactTexts, and texts given
 * only by their opening sit in kBeginnings. The other arrays list keys that kRules sets apart.
 * kRules points at each array through its fields. The arguments block spells out what the six
 * placeholder messages should produce once filled in, and the markup, line-break and ending lists
 * are left empty for this locale.
 */
#pragma once

#include "ui/l10n/catalog_rules.h"

namespace it_it {

// Each row pairs a message key with its full Italian text. {0} and {1} mark where arguments go,
// and the six keys that carry them are the ones whose filled results kRules gives under arguments.
// Trailing spaces, as in shareAppSubject and barcodeCreationMaxLength, are part of the expected
// text.
inline constexpr ExactText kExactTexts[] = {
    {"DMATextSmall",
     u"Toccando 'Continua', accetti i nostri <a href=\"{0}\">Termini di utilizzo</a> e confermi di aver letto la "
     u"nostra <a href=\"{1}\">Informativa sulla privacy</a>."},
    {"exportMultipleCodes", u"Codici ({0})"},
    {"formContactSubject", u"Supporto per Tivora (iOS) - {0} - IDUtente: {1}"},
    {"qrUnsupportedCharacterError", u"Il carattere \"{0}\" non è supportato"},
    {"resultMonths", u"{0} mesi"},
    {"searchingForBarcode", u"Ricerca del codice <b>{0}</b> nel database di oltre 310 milioni di prodotti in corso"},
    {"DMAContinueButton", u"Continua"},
    {"alertTitleErrorImageScanner", u"Oh-oh! Non è stato possibile caricare l'immagine"},
    {"formContactOpt2", u"Risolvi problemi tecnici"},
    {"formContactOpt5", u"Pubblicizza"},
    {"formContactOpt6", u"Altro"},
    {"formContactOpt7", u"Richiesta di informazioni tecniche"},
    {"csvDate", u"Data"},
    {"csvQuantity", u"Quantità"},
    {"csvContent", u"Contenuti"},
    {"csvType", u"Tipo"},
    {"batchScanTitle", u"Scansione in blocco"},
    {"shareAppSubject", u"Tivora è stato condiviso con te. "},
    {"shareAppBody", u"Crea e scansiona qualsiasi codice QR"},
    {"shareAmazonResult", u"Mostra su Amazon"},
    {"DMATitle", u"<b>Tivora</b> ti dà il benvenuto"},
    {"dmaLoaderTitle", u"<b>Attendi...</b>"},
    {"instructionsLotteryTitle", u"Scatta una <b>foto nitida</b> del biglietto"},
    {"alertLotteryError", u"Si è verificato un errore\nRiprova in seguito"},
    {"lotteryJackpot", u"Jackpot*"},
    {"needHelpScreenAnswer13_1",
     u"<p>Se stai ancora riscontrando problemi con Tivora, contattaci utilizzando la funzione \u201CFeedback e "
     u"supporto\u201D in Impostazioni.</p>"},
    {"lotteryDisclaimer",
     u"Consulta sempre il tuo rivenditore di biglietti della lotteria per confermare la vincita. Tivora non è "
     u"responsabile di risultati imprecisi o di presunte vincite."},
    {"promptCalendarAccessTitle", u"Tivora ha bisogno dell\u2019autorizzazione per accedere al calendario."},
    {"promptContactsAccessTitle", u"Tivora vorrebbe accedere ai tuoi contatti."},
    {"barcodeCreationMaxLength", u"Limite di caratteri superato "},
    {"qrCreationCharacterLimitError", u"Limite di caratteri superato"},
};

// Only the opening of these two disclaimers is given. The power text breaks its line with \n,
// while the mega text uses U+2028, a line separator, before the asterisk.
inline constexpr ExactText kBeginnings[] = {
    {"lotteryPrizePowerDisclaimer", u"Le probabilità complessive di vincere un premio sono di circa 1 su 24,87.\n*"},
    {"lotteryPrizeMegaDisclaimer", u"Le probabilità complessive di vincere un premio sono di circa 1 su 24.\u2028*"},
};

// Two keys, each paired with a number, 7 and 2; the nb_NO rules have a row only for the second.
inline constexpr HelpList kHelpLists[] = {{"needHelpScreenAnswer1_1", 7}, {"needHelpScreenAnswer8", 2}};

// Keys passed as englishKeys, kept in byte order with upper-case initials first.
inline constexpr const char* kEnglishKeys[] = {
    "CreateCodeTitle4", "ResultNoVegan", "batchScanModalDeny", "creationQrSms", "creationQrWifi", "okButtonModal",
    "qrCreationBccLabel", "qrCreationCcLabel", "qrCreationEncryptionLabel", "qrCreationHiddenNo",
    "qrCreationNicknameLabel", "qrCreationNoteLabel", "qrCreationPasswordLabel", "qrCreationSms",
    "resultsPageSurveyAnswerNo", "scanner",
};

// The apostrophe is U+2019 and quotation marks are U+201C and U+201D, but for one error title.
inline constexpr const char* kStraightApostrophe[] = {"alertTitleErrorImageScanner"};

// Each arguments string is a template above with its placeholders filled in by hand.
// exportMultipleCodes with 1000 gives Codici (1000). resultMonths with 1 keeps the plural, 1 mesi,
// because {0} is only replaced. formContactSubject is filled with Other and id-7, and again with
// Technical issue and an empty id, which ends right after IDUtente: and a space.
// searchingForBarcode with <i>1</i> puts that markup inside <b> unchanged. DMATextSmall gets the
// terms-of-use and privacy-policy addresses.
inline constexpr CatalogRules kRules{
    .localeName = "it_IT",
    .exactTexts = kExactTexts,
    .beginnings = kBeginnings,
    .helpLists = kHelpLists,
    .arguments =
        {
            .codes1000 = u"Codici (1000)",
            .months1 = u"1 mesi",
            .subjectOther = u"Supporto per Tivora (iOS) - Other - IDUtente: id-7",
            .subjectNoId = u"Supporto per Tivora (iOS) - Technical issue - IDUtente: ",
            .ampersand = u"Il carattere \"&\" non è supportato",
            .searchingNothing = u"Ricerca del codice <b></b> nel database di oltre 310 milioni di prodotti in corso",
            .searchingMarkup =
                u"Ricerca del codice <b><i>1</i></b> nel database di oltre 310 milioni di prodotti in corso",
            .consent = u"Toccando 'Continua', accetti i nostri "
                       u"<a href=\"https://tivora.example/terms-of-use\">Termini di utilizzo</a> e confermi di aver "
                       u"letto la nostra <a href=\"https://tivora.example/privacy-policy\">Informativa sulla "
                       u"privacy</a>.",
        },
    .englishKeys = kEnglishKeys,
    .hintPrefix = u"es. ",
    .markupDiffers = {},
    .lineBreaksDiffer = {},
    .endsDiffer = {},
    .forbiddenCharacters = u"\"'\u2018\u201A\u201E\u00AB\u00BB",
    .forbiddenCharactersAllowedIn = kStraightApostrophe,
};

}  // namespace it_it
