/*
 * Turns vCard text into a `VCardCode`. `VCardReader` parses the text, and the first contact's
 * fields are mapped one by one. Empty strings and empty lists become null, and the original
 * message is stored with the record. Birthdays become local midnight; a birthday without a year
 * takes the current local year.
 */
#include "infrastructure/parsing/device_contacts_vcard_code_parser.h"

#include "core/time/clock.h"
#include "domain/codes/vcard_code.h"
#include "domain/parsing/scanned_code_common.h"

#include <QDate>

namespace {

// Turns "" into null, so the record holds null rather than an empty string for every missing text
// field.
std::optional<QString> nonEmpty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// Local midnight of the day; a day without a year falls in the current one.
std::optional<DateTime> birthday(const std::optional<VCardContact::Birthday>& day) {
    if (!day)
        return std::nullopt;
    // The year is taken from `Clock::current()` in local time. A 29 February birthday without a
    // year therefore fails the next check in a non-leap year and gives null.
    const int year = day->year.value_or(Clock::current().now().toQDateTime().toLocalTime().date().year());
    // A day that does not exist, such as 31 April, gives null here and never reaches
    // `DateTime::local`.
    if (!QDate(year, day->month, day->day).isValid())
        return std::nullopt;
    return DateTime::local(year, day->month, day->day);
}

template <class Entry>
std::optional<std::vector<std::shared_ptr<const Entry>>> entries(const std::vector<VCardContact::Labelled>& items) {
    // An empty list gives null rather than an empty vector. A non-empty list keeps every item: an
    // item with an empty value still yields an entry, with a null value and its label.
    if (items.empty())
        return std::nullopt;
    std::vector<std::shared_ptr<const Entry>> result;
    for (const auto& item : items)
        result.push_back(std::make_shared<const Entry>(Entry{nonEmpty(item.value), item.label}));
    return result;
}

std::optional<VCardCode::Addresses> addresses(const std::vector<VCardContact::PostalAddress>& items) {
    // Same rule as `entries`: no addresses gives null, and each address keeps its label while its
    // empty parts become null.
    if (items.empty())
        return std::nullopt;
    VCardCode::Addresses result;
    for (const auto& item : items)
        result.push_back(std::make_shared<const VCardAddress>(
            VCardAddress{.street = nonEmpty(item.street),
                         .type = item.label,
                         .zipCode = nonEmpty(item.postalCode),
                         .city = nonEmpty(item.city),
                         .state = nonEmpty(item.state),
                         .country = nonEmpty(item.country)}));
    return result;
}

std::optional<QStringList> urls(const QStringList& websites) {
    // No websites gives null. A list holding only empty strings gives an empty list, not null.
    if (websites.isEmpty())
        return std::nullopt;
    QStringList result;
    for (const QString& website : websites)
        if (!website.isEmpty())
            result.append(website);
    return result;
}

}  // namespace

QCoro::Task<std::shared_ptr<const CodeObject>> DeviceContactsVCardCodeParser::parse(QString message,
                                                                                    CodeSymbologies symbology) {
    // A quick case-insensitive check before the full read. Text without the marker gives an empty
    // pointer, as does text in which the reader finds no contact.
    if (!message.contains(QStringLiteral("begin:vcard"), Qt::CaseInsensitive))
        co_return {};
    const auto contacts = reader_.read(message);
    if (contacts.empty())
        co_return {};
    // Only the first contact is kept; further cards in the same text are dropped.
    const VCardContact& contact = contacts.front();
    co_return std::make_shared<VCardCode>(
        scannedCodeCommon(symbology),
        VCardCode::Fields{.firstName = nonEmpty(contact.firstName),
                          .lastName = nonEmpty(contact.lastName),
                          .nickname = nonEmpty(contact.nickname),
                          .phoneNumbers = entries<VCardPhone>(contact.phones),
                          .emails = entries<VCardEmail>(contact.emails),
                          .addresses = addresses(contact.addresses),
                          .note = contact.notes.isEmpty() ? std::nullopt : nonEmpty(contact.notes.first()),
                          .org = nonEmpty(contact.company),
                          .birthday = birthday(contact.birthday),
                          .jobTitle = nonEmpty(contact.jobTitle),
                          .urls = urls(contact.websites)},
        message);
}
