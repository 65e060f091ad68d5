/*
 * Works out a paste in one call without side effects. It orders and clamps the selection, takes
 * the paste's digits through PhoneCharacters, and then either reads a whole-field international
 * number through PhoneNumbers or splices the digits into the selection within capacity.
 */
#include "domain/creation/forms/phone_paste.h"

#include "domain/creation/forms/phone_characters.h"
#include "domain/creation/forms/phone_numbers.h"

#include <algorithm>

PhonePaste PhonePaste::apply(const PhoneNumberValue& field, qsizetype selectionStart, qsizetype selectionEnd,
                             QStringView pasted, qsizetype capacity) {
    const QString& number = field.nationalNumber;
    const qsizetype start = std::clamp<qsizetype>(std::min(selectionStart, selectionEnd), 0, number.size());
    const qsizetype end = std::clamp<qsizetype>(std::max(selectionStart, selectionEnd), start, number.size());
    // However long the paste, a calling code and a full field of digits are all that is read.
    const auto [digits, plus] = PhoneCharacters::numberDigits(pasted, capacity + 3);
    if (digits.isEmpty())
        return {field, end};

    const bool replacesAll = start == 0 && end == number.size();
    if (replacesAll && (plus || digits.startsWith(QLatin1String("00")))) {
        const QString international = plus ? digits : digits.mid(2);
        if (const auto read = PhoneNumbers::fromInternational(international)) {
            const QString national = read->nationalNumber.left(capacity);
            return {{read->country, national}, national.size()};
        }
        const QString kept = digits.left(capacity);
        // The flag is raised only when the plans are open, since without them every calling code
        // is unknown.
        return {{field.country, kept}, kept.size(), PhoneNumbers::available()};
    }

    // Room is capacity less the digits outside the selection: "12345" with 1..3 selected and
    // capacity 6 leaves room 3, so pasting "789" gives "178945" with the caret at 4.
    const QString inserted = digits.left(std::max<qsizetype>(0, capacity - (number.size() - (end - start))));
    return {{field.country, number.left(start) + inserted + number.mid(end)}, start + inserted.size()};
}
