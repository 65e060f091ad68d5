#include "infrastructure/actions/device_contacts_qr_code_contact_action_service.h"

DeviceContact DeviceContactsQrCodeContactActionService::contactOf(const ContactCode& card) const {
    DeviceContact contact;
    const QStringList names = card.names().value_or(QStringList());
    // A single entry is the whole name ("John Doe" from "N:Doe,John"): taken as both first and
    // last name it would be written twice.
    if (!names.isEmpty())
        contact.firstName = names.first();
    if (names.size() > 1)
        contact.lastName = names.last();
    contact.mobilePhones = card.phoneNumbers().value_or(QStringList());
    contact.homeEmails = card.emails().value_or(QStringList());
    contact.homepages = card.urls().value_or(QStringList());
    contact.note = card.note().value_or(QString());
    for (const QString& address : card.addresses().value_or(QStringList())) {
        ContactAddress homeAddress;
        homeAddress.formatted = address;
        contact.homeAddresses << homeAddress;
    }
    contact.organization = card.org().value_or(QString());
    if (const std::optional<DateTime>& birthday = card.birthday())
        contact.anniversary = ContactDate{std::nullopt, birthday->month(), birthday->day()};
    return contact;
}
