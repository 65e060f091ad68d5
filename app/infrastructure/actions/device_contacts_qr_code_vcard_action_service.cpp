/*
 * Maps a scanned vCard into a device contact. Each present field is copied and absent ones become
 * empty values. Phones and e-mails that lack a value are dropped, and addresses go through
 * addressOf.
 */
#include "infrastructure/actions/device_contacts_qr_code_vcard_action_service.h"

namespace {

ContactAddress addressOf(const VCardAddress& address) {
    const QString street = address.street.value_or(QString());
    const QString zipCode = address.zipCode.value_or(QString());
    const QString city = address.city.value_or(QString());
    const QString state = address.state.value_or(QString());
    const QString country = address.country.value_or(QString());
    // Missing parts stay in the join as empty strings, so their separators remain: an address with
    // only the city "Paris" gives ", , Paris, , ".
    const QString formatted = QStringList{street, zipCode, city, state, country}.join(QStringLiteral(", "));
    // The address is built by position, so this order must match the order of ContactAddress's
    // members. The formatted text puts the zip code before the city.
    return ContactAddress{formatted, street, city, state, zipCode, country};
}

}  // namespace

DeviceContact DeviceContactsQrCodeVCardActionService::contactOf(const VCardCode& card) const {
    DeviceContact contact;
    contact.firstName = card.firstName().value_or(QString());
    contact.lastName = card.lastName().value_or(QString());
    contact.nickname = card.nickname().value_or(QString());
    for (const auto& phone : card.phoneNumbers().value_or(VCardCode::Phones()))
        if (phone->number)
            contact.mobilePhones << *phone->number;
    for (const auto& email : card.emails().value_or(VCardCode::Emails()))
        if (email->address)
            contact.homeEmails << *email->address;
    contact.homepages = card.urls().value_or(QStringList());
    contact.note = card.note().value_or(QString());
    for (const auto& address : card.addresses().value_or(VCardCode::Addresses()))
        contact.homeAddresses << addressOf(*address);
    contact.organization = card.org().value_or(QString());
    contact.jobTitle = card.jobTitle().value_or(QString());
    if (const std::optional<DateTime>& birthday = card.birthday())
        contact.anniversary = ContactDate{birthday->year(), birthday->month(), birthday->day()};
    return contact;
}
