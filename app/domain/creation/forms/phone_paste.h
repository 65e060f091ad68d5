#pragma once

#include "domain/creation/forms/phone_number_value.h"

#include <QString>
#include <QStringView>

// What a paste leaves in the phone field, whose number holds digits only. A paste keeps its
// digits, in place of the selection. One whose first sign is "+", or whose digits start with "00",
// is a whole international number: its calling code picks the country and the rest replaces the
// number; a calling code of no country keeps every digit and the country, for the field's check to
// refuse. The number holds at most `capacity` digits.
struct PhonePaste {
    PhoneNumberValue phone;
    qsizetype caret = 0;
    bool unknownCallingCode = false;

    static PhonePaste apply(const PhoneNumberValue& field, qsizetype selectionStart, qsizetype selectionEnd,
                            QStringView pasted, qsizetype capacity);
};
