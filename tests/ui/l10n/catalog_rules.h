#pragma once

#include <ostream>
#include <span>
#include <string_view>

// What a translated catalog must hold, as data: one value per locale, checked by the same tests.

// A text the catalog must hold exactly, code point by code point.
struct ExactText {
    const char* key;
    const char16_t* text;
};

// A help answer made of one paragraph and a list of items, each item one paragraph.
struct HelpList {
    const char* key;
    int items;
};

// The texts the argument messages give through S for fixed arguments.
struct ArgumentTexts {
    const char16_t* codes1000;        // exportMultipleCodes(1000)
    const char16_t* months1;          // resultMonths(1)
    const char16_t* subjectOther;     // formContactSubject("Other", "id-7")
    const char16_t* subjectNoId;      // formContactSubject("Technical issue", "")
    const char16_t* ampersand;        // qrUnsupportedCharacterError("&")
    const char16_t* searchingNothing;  // searchingForBarcode("")
    const char16_t* searchingMarkup;  // searchingForBarcode("<i>1</i>"), inserted unescaped
    const char16_t* consent;          // DMATextSmall() with the website "https://tivora.example"
};

// Names of formats, brands, Wi-Fi methods and lottery games that every catalog writes as en_US.
inline constexpr const char* kNamesKeptInEveryCatalog[] = {
    "BarcodeCreationCodeEan13", "BarcodeCreationCodeEan8", "BarcodeCreationCodeUpca", "BarcodeCreationCodeUpce",
    "CreateCodeTitle3", "creationQrBluesky", "creationQrFacebook", "creationQrInstagram", "creationQrLinkedin",
    "creationQrMeCard", "creationQrSnapchat", "creationQrSpotify", "creationQrTiktok", "creationQrTwitter",
    "creationQrUrl", "creationQrVcard", "creationQrViber", "lotteryJackpot", "lotteryPlaceholderGame",
    "lotteryPlaceholderGame2", "lotteryTitleMega", "lotteryTitlePower", "mainScreenModalPlaceholder",
    "qrCreationEapMethodOption10", "qrCreationEapMethodOption2", "qrCreationEapMethodOption3",
    "qrCreationEapMethodOption4", "qrCreationEapMethodOption5", "qrCreationEapMethodOption6",
    "qrCreationEapMethodOption7", "qrCreationEapMethodOption8", "qrCreationEapMethodOption9",
    "qrCreationEncryptionOption10", "qrCreationEncryptionOption2", "qrCreationEncryptionOption3",
    "qrCreationEncryptionOption9", "qrCreationFacebook", "qrCreationInstagram", "qrCreationPhase2Option1",
    "qrCreationPhase2Option2", "qrCreationPhase2Option3", "qrCreationPhase2Option4", "qrCreationPhase2Option5",
    "qrCreationPhase2Option6", "qrCreationPhase2Option7", "qrCreationSnapchat", "qrCreationSpotify",
    "qrCreationTiktok", "qrCreationTwitter", "qrCreationUrl", "qrCreationUrlLabel", "qrCreationVcard",
    "qrCreationViber", "qrCreationWhatsapp",
};

struct CatalogRules {
    const char* localeName;
    std::span<const ExactText> exactTexts;
    // Texts fixed by how they begin, where the rest of the words are ours.
    std::span<const ExactText> beginnings;
    std::span<const HelpList> helpLists;
    ArgumentTexts arguments;
    // Keys whose text is en_US's unchanged besides the names every catalog keeps; every other
    // fixed text differs from en_US's.
    std::span<const char* const> englishKeys;
    // What every form hint with an example begins with, where en_US's begins with "e.g".
    const char16_t* hintPrefix;
    // Keys whose markup tags may differ from en_US's (e.g. a help list with fewer items).
    std::span<const char* const> markupDiffers;
    // Keys whose line feeds and line separators may differ from en_US's.
    std::span<const char* const> lineBreaksDiffer;
    // Keys whose blanks at the start or end may differ from en_US's.
    std::span<const char* const> endsDiffer;
    // Characters no fixed text holds (the catalog's quotation marks, apostrophes and dashes) ...
    std::u16string_view forbiddenCharacters;
    // ... except these keys, whose texts the exact-text table fixes.
    std::span<const char* const> forbiddenCharactersAllowedIn;
    // Keys of kNamesKeptInEveryCatalog that this catalog writes in its own way.
    std::span<const char* const> sharedNamesTranslated = {};
};

// Names a catalog's rules by their locale in test output.
inline void PrintTo(const CatalogRules* rules, std::ostream* out) {
    *out << rules->localeName;
}
