#pragma once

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

struct CatalogRules {
    const char* localeName;
    std::span<const ExactText> exactTexts;
    // Texts fixed by how they begin, where the rest of the words are ours.
    std::span<const ExactText> beginnings;
    std::span<const HelpList> helpLists;
    ArgumentTexts arguments;
    // Keys whose text is en_US's unchanged; every other fixed text differs from en_US's.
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
};
