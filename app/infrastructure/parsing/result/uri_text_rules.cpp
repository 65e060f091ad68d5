/*
 * Hand-written scanners behind UriTextRules. isBasicallyValidUri tries startsWithScheme, then
 * startsWithHostName, which walks the labels and asks endsHostNameAt whether a top-level label
 * follows. hasOnlyLinkCharacters and hasUserInHost each test the whole text on their own.
 */
#include "infrastructure/parsing/result/uri_text_rules.h"

#include <algorithm>

namespace {

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isLabelCharacter(QChar c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == u'-'; }
// "+", ",", "-" and "." (the range from "+" to ".").
bool isSchemeCharacter(QChar c) { return isAsciiLetter(c) || isAsciiDigit(c) || (c >= u'+' && c <= u'.'); }

bool startsWithScheme(QStringView text, UriTextRules::SchemeEnd schemeEnd) {
    if (text.isEmpty() || !isAsciiLetter(text[0]))
        return false;
    qsizetype end = 1;
    while (end < text.size() && isSchemeCharacter(text[end]))
        ++end;
    if (end < 2)
        return false;
    return text.sliced(end).startsWith(schemeEnd == UriTextRules::SchemeEnd::colon ? u":" : u"://");
}

// A top-level label at `start`, an optional port, then "/", "?" or the end.
bool endsHostNameAt(QStringView text, qsizetype start) {
    qsizetype end = start;
    while (end < text.size() && isAsciiLetter(text[end]))
        ++end;
    // A top-level label needs two letters, and a digit ends it, so "c0m" counts as one letter
    // here.
    if (end - start < 2)
        return false;
    if (end < text.size() && text[end] == u':') {
        qsizetype portEnd = end + 1;
        while (portEnd < text.size() && isAsciiDigit(text[portEnd]))
            ++portEnd;
        const qsizetype portDigits = portEnd - end - 1;
        // "a.io:8080/" passes; a colon followed by no digits, or by six or more, fails.
        if (portDigits < 1 || portDigits > 5)
            return false;
        end = portEnd;
    }
    return end == text.size() || text[end] == u'/' || text[end] == u'?';
}

bool startsWithHostName(QStringView text) {
    constexpr int maxLabels = 6;
    qsizetype position = 0;
    for (int label = 0; label < maxLabels; ++label) {
        const qsizetype start = position;
        while (position < text.size() && isLabelCharacter(text[position]))
            ++position;
        // A label must be non-empty and end in "."; reaching the end without a dot means no
        // top-level label was found.
        if (position == start || position == text.size() || text[position] != u'.')
            return false;
        ++position;
        if (endsHostNameAt(text, position))
            return true;
    }
    return false;
}

}  // namespace

namespace UriTextRules {

bool isBasicallyValidUri(QStringView text, SchemeEnd schemeEnd) {
    if (text.contains(u' '))
        return false;
    return startsWithScheme(text, schemeEnd) || startsWithHostName(text);
}

bool hasOnlyLinkCharacters(QStringView text) {
    static constexpr QStringView symbols = u"-._~:/?#[]@!$&'()*+,;=%";
    // An empty text is refused.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return isAsciiLetter(c) || isAsciiDigit(c) || symbols.contains(c);
    });
}

bool hasUserInHost(QStringView text) {
    for (qsizetype colon = text.indexOf(u':'); colon >= 0; colon = text.indexOf(u':', colon + 1)) {
        qsizetype position = colon + 1;
        while (position < text.size() && text[position] == u'/')
            ++position;
        const qsizetype userStart = position;
        while (position < text.size() && text[position] != u'/' && text[position] != u'@')
            ++position;
        if (position > userStart && position + 1 < text.size() && text[position] == u'@' && text[position + 1] != u'/')
            return true;
    }
    return false;
}

}  // namespace UriTextRules
