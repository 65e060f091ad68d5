#pragma once

#include "domain/creation/forms/phone_number_value.h"

#include <QString>
#include <QStringView>

// What a paste leaves in the phone field, whose number holds digits only. A paste keeps its
// digits (of any script), in place of the selection. One that replaces the whole number (an empty
// field, or all of it selected) and whose first sign is "+", or whose digits start with "00", is
// an international number: its calling code picks the country and the rest becomes the number; a
// calling code of no country keeps every digit and the country, for the field's check to refuse.
// The number holds at most `capacity` digits.
struct PhonePaste {
    PhoneNumberValue phone;
    qsizetype caret = 0;
    bool unknownCallingCode = false;

    static PhonePaste apply(const PhoneNumberValue& field, qsizetype selectionStart, qsizetype selectionEnd,
                            QStringView pasted, qsizetype capacity);
};
