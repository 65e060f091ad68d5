/*
 * Formats a phone control's value for storage: the PhoneNumbers international form when it is
 * non-empty, otherwise "+", the calling code and the national digits, so 44 and "0123" give
 * "+440123".
 */
#include "ui/creation/forms/form_phone_text.h"

#include "domain/creation/forms/phone_numbers.h"

QString FormPhoneText::international(const PhoneNumberValue& phone) {
    const QString e164 = PhoneNumbers::international(phone);
    if (!e164.isEmpty())
        return e164;
    return u'+' + QString::number(PhoneNumbers::callingCode(phone.country)) + phone.nationalNumber;
}
