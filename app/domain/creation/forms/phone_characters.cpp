/*
 * Cleans phone numbers that come from pasted or typed text. numberDigits and writtenNumber walk
 * whole code points and map each decimal digit through asciiDigit, so a digit beyond the Basic
 * Multilingual Plane counts as one character. refusesKey and dialled leave the choice of phone
 * characters and white space to FormTextMatchers. The functions share no state.
 */
#include "domain/creation/forms/phone_characters.h"

#include "domain/creation/forms/form_text_matchers.h"

#include <QList>

namespace {

// The ASCII digit a decimal digit of any script stands for, else 0.
char16_t asciiDigit(char32_t c) {
    // 0 can mark "no digit" because even the digit zero maps to u'0', which is not 0.
    return QChar::category(c) == QChar::Number_DecimalDigit ? char16_t(u'0' + QChar::digitValue(c)) : 0;
}

bool isInternational(const QString& number) {
    return number.startsWith(u'+') || number.startsWith(QLatin1String("00"));
}

// "(0)" starting at `at`.
bool isTrunkPrefix(const QList<uint>& points, qsizetype at) {
    // The size test comes first so the three reads stay inside the list; a "(0" at the very end is
    // no prefix.
    return at + 2 < points.size() && points[at] == u'(' && asciiDigit(points[at + 1]) == u'0' && points[at + 2] == u')';
}

}  // namespace

// Example: "Tel: +44 (0)20" gives plus true and digits "44020"; text before the "+" is dropped,
// and later signs are skipped without ending the count.
PhoneCharacters::Digits PhoneCharacters::numberDigits(QStringView text, qsizetype limit) {
    Digits found;
    bool started = false;
    for (qsizetype i = 0; i < text.size() && found.digits.size() < limit; ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const char16_t digit = asciiDigit(c);
        if (!started && !digit && c != u'+')
            continue;
        if (!started)
            found.plus = c == u'+';
        started = true;
        if (digit)
            found.digits.append(QChar(digit));
    }
    return found;
}

QString PhoneCharacters::writtenNumber(QStringView pasted) {
    const QList<uint> points = pasted.toUcs4();
    QString number;
    bool spaceDue = false;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const char32_t c = points[i];
        // Tested before the digit step so its "0" is not kept: "+44 (0)20" becomes "+44 20", while
        // "(0)20" alone keeps "020".
        if (isTrunkPrefix(points, i) && isInternational(number)) {
            i += 2;
            continue;
        }
        const char16_t digit = asciiDigit(c);
        if (!digit && c != u'+' && c != u'*' && c != u'#') {
            spaceDue = spaceDue || QChar::isSpace(c);
            continue;
        }
        // A space goes only between kept characters, never first or last; a dash sets no space, so
        // "020-7946" gives "0207946".
        if (spaceDue && !number.isEmpty())
            number.append(u' ');
        spaceDue = false;
        number.append(QChar(digit ? digit : char16_t(c)));
    }
    return number;
}

bool PhoneCharacters::refusesKey(QStringView keyText) {
    for (const QChar c : keyText) {
        if (c.category() != QChar::Other_Control && !FormTextMatchers::isPhoneText(QString(c)))
            return true;
    }
    return false;
}

QString PhoneCharacters::dialled(const QString& number) {
    QString kept;
    for (const QChar c : number) {
        if (!FormTextMatchers::isScriptWhiteSpace(c))
            kept.append(c);
    }
    return kept;
}
