#include "ui/creation/forms/form_phone_text.h"

#include "domain/creation/forms/phone_numbers.h"

QString FormPhoneText::international(const PhoneNumberValue& phone) {
    return u'+' + QString::number(PhoneNumbers::callingCode(phone.country)) + phone.nationalNumber;
}
