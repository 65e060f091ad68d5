/*
 * Fixes what the de_DE catalog must hold: exact texts, texts fixed only by how they begin,
 * help-list item counts, keys kept as in en_US, and expected formatting results, all gathered in
 * kRules for kAllCatalogRules. Unlike da_DK, it forbids plain double quotes as well as curly and
 * angle quotes. It then exempts the two keys named in kQuotingKeys. The arrays come before kRules
 * because it refers to them by name.
 */
#pragma once

#include "ui/l10n/catalog_rules.h"

namespace de_de {

// The contact subject joins its parts with plain hyphens. alertLotteryError holds a \n that splits
// it onto two lines. Every placeholder here begins with z.B. followed by a blank, the hintPrefix
// set in kRules. The csv labels and the batch title repeat keys that da_DK also fixes, here with
// German words.
inline constexpr ExactText kExactTexts[] = {
    {"DMATextSmall",
     u"Tippen Sie auf \u201EWeiter\u201C, stimmen Sie den <a href=\"{0}\">Nutzungsbestimmungen</a> zu und "
     u"bestätigen, dass Sie die <a href=\"{1}\">Datenschutzrichtlinie gelesen haben</a>."},
    {"exportMultipleCodes", u"Codes ({0})"},
    {"formContactSubject", u"Unterstützung für Tivora (iOS) - {0} - Benutzer-ID: {1}"},
    {"qrUnsupportedCharacterError", u"Das \u201E{0}\u201C Zeichen wird nicht unterstützt"},
    {"resultMonths", u"{0} Monate"},
    {"searchingForBarcode", u"<b>{0}</b> Code wird in unserer Datenbank von +310. Mio Produkten gesucht"},
    {"csvDate", u"Datum"},
    {"csvQuantity", u"Anzahl"},
    {"csvContent", u"Inhalt"},
    {"csvType", u"Typ"},
    {"batchScanTitle", u"Batch-Scan"},
    {"shareAppSubject", u"Tivora wurde mit Ihnen geteilt! "},
    {"shareAppBody", u"Jeden QR-Code scannen und erstellen"},
    {"shareAmazonResult", u"Bei Amazon ansehen"},
    {"formContactOpt2", u"Technische Probleme lösen"},
    {"formContactOpt5", u"Werben"},
    {"formContactOpt6", u"Andere"},
    {"formContactOpt7", u"Technische Anfrage"},
    {"DMATitle", u"Willkommen bei <b>Tivora</b>"},
    {"lotteryDisclaimer",
     u"Bestätigen Sie Ihren Gewinn immer beim örtlichen Lotterieanbieter. Tivora ist nicht für ungenaue "
     u"Ergebnisse oder Gewinnauszahlung verantwortlich."},
    {"needHelpScreenAnswer13_1",
     u"<p>Haben Sie immer noch Probleme mit Tivora, kontaktieren Sie uns unter Feedback & Support in "
     u"Einstellungen.</p>"},
    {"promptCalendarAccessTitle", u"\u201CTivora\u201D benötigt Erlaubnis, auf Ihren Kalender zuzugreifen."},
    {"promptContactsAccessTitle", u"\u201CTivora\u201D möchte auf Ihre Kontakte zugreifen."},
    {"dmaLoaderTitle", u"Bitte <b>warten ...</b>"},
    {"instructionsLotteryTitle", u"Machen Sie ein <b>klares Foto</b> vom Ticket"},
    {"alertLotteryError", u"Es gab einen Fehler\nBitte später erneut versuchen"},
    {"lotteryJackpot", u"Jackpot*"},
    {"barcodeCreationPlaceholderEan13", u"z.B. 1234567890123"},
    {"barcodeCreationPlaceholderEan8", u"z.B. 12345678"},
    {"barcodeCreationPlaceholderUpca", u"z.B. 123456789012"},
    {"barcodeCreationPlaceholderUpce", u"z.B. 12345678"},
    {"qrCreationLatitudePlaceholder", u"z.B. 21.52536"},
    {"qrCreationLongitudePlaceholder", u"z.B. -78.22579"},
    {"qrCreationAltitudePlaceholder", u"z.B. 34"},
};

// Texts fixed by how they begin, where the rest of the words are ours.
inline constexpr ExactText kBeginnings[] = {
    {"lotteryPrizeMegaDisclaimer",
     u"Die Gewinnchance, einen Preis zu gewinnen, liegt bei etwa 1 zu 24.\u2028*Der Jackpot-Preis wird zu "
     u"gleichen Teilen"},
    {"lotteryPrizePowerDisclaimer",
     u"Die Gewinnchance, einen Preis zu gewinnen, liegt bei etwa 1 zu 24,87.\n*Der Jackpot-Preis ist geschätzt"},
};

// Keys whose de_DE text is the same as en_US, in byte order. CreateCodeTitle2 stands here where
// da_DK, es_ES, fi_FI and hu_HU list CreateCodeTitle4.
inline constexpr const char* kEnglishKeys[] = {
    "CreateCodeTitle2", "ResultSubtitleVegan", "UpdateModalButton2", "barcodeTitle", "creationQrEmail",
    "creationQrSms", "creationQrText", "historyActionButtonLike", "historyActionButtonUnlike", "lotteryTitleMatch",
    "mainScreenBatchScanNumber", "qrCreationBccLabel", "qrCreationCcLabel", "qrCreationSms", "qrCreationText",
    "qrCreationTextLabel", "scanner",
};

// Each pair is a help-answer key and its item count. needHelpScreenAnswer1_1 has 7, one more than
// da_DK, whose first two tips are merged. needHelpScreenAnswer8 has 2, as in every catalog here.
inline constexpr HelpList kHelpLists[] = {{"needHelpScreenAnswer1_1", 7}, {"needHelpScreenAnswer8", 2}};

// Only the two permission prompts quote the product's name; no text holds an apostrophe.
inline constexpr const char* kQuotingKeys[] = {"promptCalendarAccessTitle", "promptContactsAccessTitle"};

// The two beginnings differ in separator: the Mega one breaks with U+2028 and the Power one with
// \n, so each is kept as written. In arguments, exportMultipleCodes with 1000 gives Codes (1000),
// and resultMonths with 1 gives 1 Monate. formContactSubject takes the English Other and id-7, or
// Technical issue and an empty id, which leaves the text ending after Benutzer-ID: and a blank.
inline constexpr CatalogRules kRules{
    .localeName = "de_DE",
    .exactTexts = kExactTexts,
    .beginnings = kBeginnings,
    .helpLists = kHelpLists,
    .arguments =
        {
            .codes1000 = u"Codes (1000)",
            .months1 = u"1 Monate",
            .subjectOther = u"Unterstützung für Tivora (iOS) - Other - Benutzer-ID: id-7",
            .subjectNoId = u"Unterstützung für Tivora (iOS) - Technical issue - Benutzer-ID: ",
            .ampersand = u"Das \u201E&\u201C Zeichen wird nicht unterstützt",
            .searchingNothing = u"<b></b> Code wird in unserer Datenbank von +310. Mio Produkten gesucht",
            .searchingMarkup = u"<b><i>1</i></b> Code wird in unserer Datenbank von +310. Mio Produkten gesucht",
            .consent = u"Tippen Sie auf \u201EWeiter\u201C, stimmen Sie den "
                       u"<a href=\"https://tivora.example/terms-of-use\">Nutzungsbestimmungen</a> zu und "
                       u"bestätigen, dass Sie die <a href=\"https://tivora.example/privacy-policy\">"
                       u"Datenschutzrichtlinie gelesen haben</a>.",
        },
    .englishKeys = kEnglishKeys,
    .hintPrefix = u"z.B. ",
    .markupDiffers = {},
    .lineBreaksDiffer = {},
    .endsDiffer = {},
    .forbiddenCharacters = u"\"'\u2018\u2019\u201A\u201C\u201D\u201E\u00AB\u00BB",
    .forbiddenCharactersAllowedIn = kQuotingKeys,
};

}  // namespace de_de
