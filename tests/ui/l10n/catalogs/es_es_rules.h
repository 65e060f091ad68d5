/*
 * Fixes what the es_ES catalog must hold, in the same layout as the other catalogs: exact texts,
 * help-list counts, keys kept as in en_US and formatted samples, joined in kRules. It has no
 * beginnings and no line-break, ending or markup exceptions, so those fields are left empty.
 * Straight double quotes and the apostrophe are missing from the forbidden list, which leaves them
 * allowed in every text.
 */
#pragma once

#include "ui/l10n/catalog_rules.h"

namespace es_es {

// Besides the templates, it fixes button and screen titles, with the question and the exclamation
// opened by ¿ and ¡. The two EAN names keep their hyphen and digits as the expected value.
inline constexpr ExactText kExactTexts[] = {
    {"DMATextSmall",
     u"Al pulsar \"Continuar\", aceptas nuestros <a href=\"{0}\">Términos de uso</a> y nuestra "
     u"<a href=\"{1}\">Política de privacidad</a>."},
    {"exportMultipleCodes", u"Códigos ({0})"},
    {"formContactSubject", u"Soporte de Tivora (iOS) - {0} - ID. de usuario: {1}"},
    {"qrUnsupportedCharacterError", u"No se admite el carácter \"{0}\""},
    {"resultMonths", u"{0} meses"},
    {"searchingForBarcode", u"Buscando el código <b>{0}</b> entre +310 millones de productos"},
    {"BarcodeCreationButton", u"Crear"},
    {"settings", u"Ajustes"},
    {"SettingThemesSystemDefault", u"Predeterminado"},
    {"UpdateModalTitle", u"¡Siempre estamos mejorando!"},
    {"shareAppSubject", u"¡Alguien ha compartido Tivora contigo! "},
    {"onboardingPricingSlide2Subtitle", u"Escanea códigos en más de 30 formatos"},
    {"alertLotteryError", u"Se ha producido un error\nPrueba más tarde"},
    {"needHelpScreenQuestion1", u"¿Cómo se escanea un código QR o de barras?"},
    {"needHelpScreenAnswer13_1",
     u"<p>Si todavía tienes problemas con Tivora, contacta con nosotros desde \"Comentarios y soporte\" en "
     u"Configuración.</p>"},
    {"DMAContinueButton", u"Continuar"},
    {"BarcodeCreationCodeEan13", u"EAN-13"},
    {"BarcodeCreationCodeEan8", u"EAN-8"},
};

// Item counts per help answer: 7 for needHelpScreenAnswer1_1 and 2 for needHelpScreenAnswer8, the
// same as de_DE.
inline constexpr HelpList kHelpLists[] = {{"needHelpScreenAnswer1_1", 7}, {"needHelpScreenAnswer8", 2}};

// Names and words Spanish writes as en_US does.
inline constexpr const char* kEnglishKeys[] = {
    "CreateCodeTitle4", "ResultNoVegan", "ScanScreenTabButtonManual", "batchScanModalDeny", "creationQrSms",
    "lotteryTitleMatch", "qrCreationCcLabel", "qrCreationHiddenNo", "qrCreationSms", "resultsPageSurveyAnswerNo",
};

// hintPrefix is p. ej. with a blank, though no text above begins with it. In arguments,
// qrUnsupportedCharacterError with & gives the & in straight double quotes. searchingForBarcode
// with an empty argument leaves <b></b> inside the sentence. resultMonths with 1 gives 1 meses.
inline constexpr CatalogRules kRules{
    .localeName = "es_ES",
    .exactTexts = kExactTexts,
    .beginnings = {},
    .helpLists = kHelpLists,
    .arguments =
        {
            .codes1000 = u"Códigos (1000)",
            .months1 = u"1 meses",
            .subjectOther = u"Soporte de Tivora (iOS) - Other - ID. de usuario: id-7",
            .subjectNoId = u"Soporte de Tivora (iOS) - Technical issue - ID. de usuario: ",
            .ampersand = u"No se admite el carácter \"&\"",
            .searchingNothing = u"Buscando el código <b></b> entre +310 millones de productos",
            .searchingMarkup = u"Buscando el código <b><i>1</i></b> entre +310 millones de productos",
            .consent = u"Al pulsar \"Continuar\", aceptas nuestros "
                       u"<a href=\"https://tivora.example/terms-of-use\">Términos de uso</a> y nuestra "
                       u"<a href=\"https://tivora.example/privacy-policy\">Política de privacidad</a>.",
        },
    .englishKeys = kEnglishKeys,
    .hintPrefix = u"p. ej. ",
    .markupDiffers = {},
    .lineBreaksDiffer = {},
    .endsDiffer = {},
    // Names of screen elements stand in straight double quotes.
    .forbiddenCharacters = u"\u2018\u2019\u201A\u201C\u201D\u201E\u00AB\u00BB",
    .forbiddenCharactersAllowedIn = {},
};

}  // namespace es_es
