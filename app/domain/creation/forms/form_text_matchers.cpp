/*
 * Hand-written single-pass matchers for the form rules' text languages. Each matcher walks the
 * text with QStringView slices and the ASCII-only character tests in this file, so scripts outside
 * ASCII never count as letters or digits. The URL and e-mail checks split their input into host,
 * port, local part and domain, then test each part with a small helper. FormValidators calls the
 * public functions through its pattern rule, which has already let empty text pass, so the
 * non-empty checks here matter only to other callers.
 */
#include "domain/creation/forms/form_text_matchers.h"

#include <QList>
#include <QStringView>

namespace {

// ASCII ranges only: Arabic-Indic or full-width digits fail, unlike QChar::isDigit.
bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool isAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiAlnum(QChar c) { return isAsciiDigit(c) || isAsciiLetter(c); }

// Returns true for empty text, so callers needing at least one character must test emptiness
// themselves.
template <class Predicate>
bool allOf(QStringView text, Predicate predicate) {
    for (QChar c : text) {
        if (!predicate(c))
            return false;
    }
    return true;
}

bool noLineTerminator(QStringView text) {
    return allOf(text, [](QChar c) { return !FormTextMatchers::isLineTerminator(c); });
}

// Labels of letters and digits joined by single "-" or "."; the last joint is "." and the last
// label 2 to 5 ASCII letters.
bool isUrlHost(QStringView host) {
    qsizetype lastDot = -1;
    qsizetype labelStart = 0;
    // The loop runs one past the end so the final label is closed and checked like the others.
    for (qsizetype i = 0; i <= host.size(); ++i) {
        const bool atEnd = i == host.size();
        if (!atEnd && isAsciiAlnum(host[i]))
            continue;
        if (atEnd || host[i] == QLatin1Char('-') || host[i] == QLatin1Char('.')) {
            // An empty label refuses leading, trailing or doubled joints: "-a.com", "a..com" and
            // "a.com." all fail here.
            if (i == labelStart)
                return false;
            if (!atEnd && host[i] == QLatin1Char('.'))
                lastDot = i;
            labelStart = i + 1;
            continue;
        }
        return false;
    }
    // At least one dot is required, and no "-" may follow the last dot. For "my-site.co" lastDot
    // is 7 and the top label "co" passes; "site.c0m" fails on the digit.
    if (lastDot < 0 || host.lastIndexOf(QLatin1Char('-')) > lastDot)
        return false;
    const QStringView top = host.mid(lastDot + 1);
    return top.size() >= 2 && top.size() <= 5 && allOf(top, isAsciiLetter);
}

bool isDigits(QStringView text, qsizetype minimum, qsizetype maximum) {
    return text.size() >= minimum && text.size() <= maximum && allOf(text, isAsciiDigit);
}

// Runs between dots must be non-empty, which refuses ".a", "a." and "a..b". Special characters and
// any script white space also refuse the local part.
bool isDottedLocalPart(QStringView local) {
    if (local.isEmpty())
        return false;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= local.size(); ++i) {
        if (i == local.size() || local[i] == QLatin1Char('.')) {
            if (i == runStart)
                return false;
            runStart = i + 1;
            continue;
        }
        const QChar c = local[i];
        if (QStringView(u"<>()[]\\,;:@\"").contains(c) || FormTextMatchers::isScriptWhiteSpace(c))
            return false;
    }
    return true;
}

// At least three units so the quotes enclose something. Inside them anything but a line break
// passes, including "@", since isEmailAddress splits at the last "@".
bool isQuotedLocalPart(QStringView local) {
    return local.size() >= 3 && local.front() == QLatin1Char('"') && local.back() == QLatin1Char('"') &&
           noLineTerminator(local.mid(1, local.size() - 2));
}

bool isBracketedIpv4(QStringView domain) {
    if (domain.size() < 2 || domain.front() != QLatin1Char('[') || domain.back() != QLatin1Char(']'))
        return false;
    const QList<QStringView> parts = domain.mid(1, domain.size() - 2).split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (QStringView part : parts) {
        if (!isDigits(part, 1, 3))
            return false;
    }
    return true;
}

// "mail.example.org" passes. "example.c" fails because the last label needs two letters, and
// "a..org" fails on its empty middle label.
bool isMailDomain(QStringView domain) {
    const QList<QStringView> labels = domain.split(QLatin1Char('.'));
    if (labels.size() < 2)
        return false;
    for (qsizetype i = 0; i + 1 < labels.size(); ++i) {
        if (labels[i].isEmpty() || !allOf(labels[i], [](QChar c) { return isAsciiAlnum(c) || c == QLatin1Char('-'); }))
            return false;
    }
    return labels.back().size() >= 2 && allOf(labels.back(), isAsciiLetter);
}

}  // namespace

// ECMAScript's white-space set within one UTF-16 unit, including no-break space, the U+2000–U+200A
// spaces and the byte-order mark U+FEFF.
bool FormTextMatchers::isScriptWhiteSpace(QChar c) {
    const char16_t u = c.unicode();
    return u == u'\t' || u == u'\n' || u == u'\v' || u == u'\f' || u == u'\r' || u == u' ' || u == 0x00A0 ||
           u == 0x1680 || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F ||
           u == 0x3000 || u == 0xFEFF;
}

bool FormTextMatchers::isLineTerminator(QChar c) {
    const char16_t u = c.unicode();
    return u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029;
}

bool FormTextMatchers::isFullUrl(const QString& text) {
    QStringView rest(text);
    if (rest.startsWith(u"http://"))
        rest = rest.mid(7);
    else if (rest.startsWith(u"https://"))
        rest = rest.mid(8);
    // Greedy scan over host characters. Validation happens afterwards, so the host ends at the
    // first character that is not a letter, digit, "-" or ".".
    qsizetype hostEnd = 0;
    while (hostEnd < rest.size() &&
           (isAsciiAlnum(rest[hostEnd]) || rest[hostEnd] == QLatin1Char('-') || rest[hostEnd] == QLatin1Char('.')))
        ++hostEnd;
    if (!isUrlHost(rest.first(hostEnd)))
        return false;
    rest = rest.mid(hostEnd);
    if (rest.startsWith(QLatin1Char(':'))) {
        qsizetype portEnd = 1;
        while (portEnd < rest.size() && isAsciiDigit(rest[portEnd]))
            ++portEnd;
        // "a.com:" (no digits) and "a.com:123456" (six digits) both fail. In the second case the
        // scan consumes all six digits and the length check refuses them.
        if (!isDigits(rest.mid(1, portEnd - 1), 1, 5))
            return false;
        rest = rest.mid(portEnd);
    }
    if (rest.isEmpty())
        return true;
    return rest.front() == QLatin1Char('/') && noLineTerminator(rest.mid(1));
}

bool FormTextMatchers::isEmailAddress(const QString& text) {
    // The domain holds no "@", so the last one ends the local part.
    const qsizetype at = text.lastIndexOf(QLatin1Char('@'));
    if (at < 0)
        return false;
    const QStringView local = QStringView(text).first(at);
    const QStringView domain = QStringView(text).mid(at + 1);
    return (isDottedLocalPart(local) || isQuotedLocalPart(local)) && (isBracketedIpv4(domain) || isMailDomain(domain));
}

// Trace: "12" and "-3.5" pass. "5." fails on its empty fraction, and "-" fails because the whole
// part is empty with no dot.
bool FormTextMatchers::isDecimal(const QString& text) {
    QStringView rest(text);
    const bool negative = rest.startsWith(QLatin1Char('-'));
    if (negative)
        rest = rest.mid(1);
    const qsizetype dot = rest.indexOf(QLatin1Char('.'));
    const QStringView whole = dot < 0 ? rest : rest.first(dot);
    if (!allOf(whole, isAsciiDigit))
        return false;
    if (dot < 0)
        return !whole.isEmpty();
    // An unsigned ".5" passes with an empty whole part, but "-.5" is refused.
    if (negative && whole.isEmpty())
        return false;
    const QStringView fraction = rest.mid(dot + 1);
    return !fraction.isEmpty() && allOf(fraction, isAsciiDigit);
}

// Because allOf is true on empty text, the empty text passes; requiredness is left to another
// rule.
bool FormTextMatchers::isPhoneText(const QString& text) {
    return allOf(text, [](QChar c) {
        return isAsciiDigit(c) || isScriptWhiteSpace(c) || c == QLatin1Char('*') || c == QLatin1Char('#') ||
               c == QLatin1Char('+');
    });
}

// Any character outside the Basic Multilingual Plane is stored as a surrogate pair, whose units
// fall in U+D800–U+DFFF, so it is refused. The lower end also covers Hangul syllables from U+D000.
bool FormTextMatchers::hasNoEmoji(const QString& text) {
    return !text.isEmpty() && allOf(text, [](QChar c) {
        const char16_t u = c.unicode();
        return u != 0x00A9 && u != 0x00AE && !(u >= 0x2000 && u <= 0x3300) && !(u >= 0xD000 && u <= 0xDFFF);
    });
}

// The empty text fails here, unlike isPhoneText.
bool FormTextMatchers::isUrlField(const QString& text) {
    return !text.isEmpty() && allOf(text, [](QChar c) { return !QStringView(u"()!|*'@&=+$,/?%#[]").contains(c); });
}
