#include "domain/creation/forms/phone_paste.h"

#include "domain/creation/forms/phone_numbers.h"

#include <algorithm>

namespace {

// The decimal digits of the text as ASCII digits, in any script, at most `limit` of them.
QString digitsOf(QStringView text, qsizetype limit) {
    QString digits;
    for (const QChar c : text) {
        if (digits.size() >= limit)
            break;
        if (c.category() == QChar::Number_DecimalDigit)
            digits.append(QChar(char16_t(u'0' + c.digitValue())));
    }
    return digits;
}

// Where the number starts: at its first digit or "+"; -1 when it has neither.
qsizetype numberStart(QStringView text) {
    const auto found = std::find_if(text.begin(), text.end(),
                                    [](QChar c) { return c == u'+' || c.category() == QChar::Number_DecimalDigit; });
    return found == text.end() ? -1 : found - text.begin();
}

}  // namespace

PhonePaste PhonePaste::apply(const PhoneNumberValue& field, qsizetype selectionStart, qsizetype selectionEnd,
                             QStringView pasted, qsizetype capacity) {
    const QString& number = field.nationalNumber;
    const qsizetype start = std::clamp<qsizetype>(std::min(selectionStart, selectionEnd), 0, number.size());
    const qsizetype end = std::clamp<qsizetype>(std::max(selectionStart, selectionEnd), start, number.size());
    const qsizetype at = numberStart(pasted);
    // However long the paste, a calling code and a full field of digits are all that is read.
    const QString digits = at < 0 ? QString() : digitsOf(pasted.mid(at), capacity + 3);
    if (digits.isEmpty())
        return {field, end};

    const bool plus = pasted[at] == u'+';
    if (plus || digits.startsWith(QLatin1String("00"))) {
        const QString international = plus ? digits : digits.mid(2);
        if (const auto read = PhoneNumbers::fromInternational(international)) {
            const QString national = read->nationalNumber.left(capacity);
            return {{read->country, national}, national.size()};
        }
        const QString kept = digits.left(capacity);
        return {{field.country, kept}, kept.size(), PhoneNumbers::available()};
    }

    const QString inserted = digits.left(std::max<qsizetype>(0, capacity - (number.size() - (end - start))));
    return {{field.country, number.left(start) + inserted + number.mid(end)}, start + inserted.size()};
}
