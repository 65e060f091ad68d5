/*
 * Builds the vCard 3.0 payload of a contact record, reads and writes its fields as a value map,
 * and picks its title. Phone, e-mail and address entries are stored as lists of nested maps.
 * readEntries turns each map into a shared entry, entryMaps turns the entries back into maps, and
 * entryIdentities puts each entry's address into the equality values. An absent list is written as
 * an empty Value, and an empty list as an empty list.
 */
#include "domain/codes/vcard_code.h"

#include "domain/codes/content_line_escaping.h"
#include "domain/codes/field_reader.h"

namespace {

const QString firstNameKey = QStringLiteral("firstName");
const QString lastNameKey = QStringLiteral("lastName");
const QString nicknameKey = QStringLiteral("nickname");
const QString phoneNumbersKey = QStringLiteral("phoneNumbers");
const QString emailsKey = QStringLiteral("emails");
const QString addressesKey = QStringLiteral("addresses");
const QString noteKey = QStringLiteral("note");
const QString orgKey = QStringLiteral("org");
const QString birthdayKey = QStringLiteral("birthday");
const QString jobTitleKey = QStringLiteral("jobTitle");
const QString urlsKey = QStringLiteral("urls");

template <class List>
bool hasEntries(const std::optional<List>& list) {
    // Only a present list with at least one element counts, so an empty list is treated like a
    // missing one.
    return list && !list->empty();
}

// The characters that vCard 3.0 reserves in a text value, so a ";" in a name does not split it.
QString escaped(const std::optional<QString>& value) {
    // An absent value is escaped as the empty text, so its slot in N or ADR stays in place but is
    // empty.
    return ContentLineEscaping::text(value.value_or(QString()));
}

template <class Entry, class Line>
QString lines(const std::optional<std::vector<std::shared_ptr<const Entry>>>& entries, Line line) {
    // An absent or empty list adds no line at all.
    if (!hasEntries(entries))
        return {};
    QStringList texts;
    for (const auto& entry : *entries)
        texts.append(line(*entry));
    // The trailing newline makes the next property start on a fresh line.
    return texts.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString payload(const VCardCode::Fields& fields) {
    const QChar end = QLatin1Char('\n');
    QString text = QStringLiteral("BEGIN:VCARD\nVERSION:3.0\n");
    // N and FN are always written, even with no names. N orders last;first, so first "Ann" and
    // last "Lee" give "N:Lee;Ann" and "FN:Ann Lee". With neither name they give "N:;" and "FN: ".
    text += QStringLiteral("N:") + escaped(fields.lastName) + QLatin1Char(';') + escaped(fields.firstName) + end;
    text += QStringLiteral("FN:") + escaped(fields.firstName) + QLatin1Char(' ') + escaped(fields.lastName) + end;
    if (fields.nickname && !fields.nickname->isEmpty())
        text += QStringLiteral("NICKNAME:") + escaped(fields.nickname) + end;
    text += lines(fields.phoneNumbers, [](const VCardPhone& phone) {
        // The number goes through lineBreaks instead of the text escaping the other values get.
        // The phone type is dropped and every number is tagged CELL.
        return QStringLiteral("TEL;CELL:") + ContentLineEscaping::lineBreaks(phone.number.value_or(QString()));
    });
    text += lines(fields.emails, [](const VCardEmail& email) {
        // The e-mail type is dropped, and each address is tagged INTERNET.
        return QStringLiteral("EMAIL;TYPE=INTERNET:") + escaped(email.address);
    });
    text += lines(fields.addresses, [](const VCardAddress& address) {
        // ADR starts with two empty parts, the post office box and the extended address in vCard
        // order. Then come street, city, state, zip code and country, so the zip code follows the
        // state here, unlike in toReadableString.
        return QStringLiteral("ADR:;;") + QStringList{escaped(address.street), escaped(address.city),
                                                       escaped(address.state), escaped(address.zipCode),
                                                       escaped(address.country)}
                                              .join(QLatin1Char(';'));
    });
    // Each URL goes through the uri escaping instead of the text escaping.
    if (hasEntries(fields.urls))
        for (const QString& url : *fields.urls)
            text += QStringLiteral("URL:") + ContentLineEscaping::uri(url) + end;
    // ORG, TITLE and NOTE are written whenever present, even when empty, unlike NICKNAME.
    if (fields.org)
        text += QStringLiteral("ORG:") + escaped(fields.org) + end;
    if (fields.jobTitle)
        text += QStringLiteral("TITLE:") + escaped(fields.jobTitle) + end;
    if (fields.birthday)
        text += QStringLiteral("BDAY:") + fields.birthday->format(QStringLiteral("yyyy-MM-dd")) + end;
    // This line repeats the nickname whenever it is present, even when it is empty and NICKNAME
    // was skipped.
    if (fields.nickname)
        text += QStringLiteral("X-ABRELATEDNAMES;TYPE=PREF:") + escaped(fields.nickname) + end;
    if (fields.note)
        text += QStringLiteral("NOTE:") + escaped(fields.note) + end;
    // END has no trailing newline.
    return text + QStringLiteral("END:VCARD");
}

template <class Entry>
std::optional<std::vector<std::shared_ptr<const Entry>>> readEntries(const FieldReader& reader, const QString& key) {
    // An absent key gives an absent list. Each map becomes one entry held as a shared const
    // object, so copies of the record share it.
    const auto maps = reader.optionalMapList(key);
    if (!maps)
        return std::nullopt;
    std::vector<std::shared_ptr<const Entry>> entries;
    for (const auto& map : *maps)
        entries.push_back(std::make_shared<const Entry>(Entry::fromFields(map)));
    return entries;
}

template <class Entry>
Value entryMaps(const std::optional<std::vector<std::shared_ptr<const Entry>>>& entries) {
    // An absent list is written as an empty Value rather than an empty list.
    if (!entries)
        return {};
    ValueList maps;
    for (const auto& entry : *entries)
        maps.push_back(entry->serializeFields());
    return maps;
}

// Entries take part in equality by identity.
template <class Entry>
Value entryIdentities(const std::optional<std::vector<std::shared_ptr<const Entry>>>& entries) {
    if (!entries)
        return {};
    ValueList identities;
    // Because fromFields makes new entry objects, a freshly read record never equals an earlier
    // one with the same entries.
    for (const auto& entry : *entries)
        identities.push_back(static_cast<qint64>(reinterpret_cast<quintptr>(entry.get())));
    return identities;
}

}  // namespace

VCardCode::VCardCode(const CodeObjectCommon& common, Fields fields, std::optional<QString> message)
    : CodeObjectType(common, message ? *message : payload(fields)), fields_(std::move(fields)) {}

std::shared_ptr<const VCardCode> VCardCode::fromFields(const CodeObjectCommon& common, const QString& message,
                                                       const ValueMap& fields) {
    // Every key is read as optional. The values follow the order of the Fields members, which
    // aggregate initialisation relies on.
    const FieldReader reader(fields);
    return std::make_shared<VCardCode>(
        common,
        Fields{reader.optionalText(firstNameKey), reader.optionalText(lastNameKey), reader.optionalText(nicknameKey),
               readEntries<VCardPhone>(reader, phoneNumbersKey), readEntries<VCardEmail>(reader, emailsKey),
               readEntries<VCardAddress>(reader, addressesKey), reader.optionalText(noteKey),
               reader.optionalText(orgKey), reader.optionalDateTime(birthdayKey), reader.optionalText(jobTitleKey),
               reader.optionalTextList(urlsKey)},
        message);
}

bool VCardCode::isLaunchable() const {
    // Any present single value counts, even an empty text, but a list counts only when it has an
    // entry. So firstName "" alone is launchable, while an empty phone list alone is not.
    return fields_.firstName || fields_.lastName || fields_.nickname || fields_.note || fields_.org ||
           fields_.birthday || fields_.jobTitle || hasEntries(fields_.phoneNumbers) || hasEntries(fields_.emails) ||
           hasEntries(fields_.addresses) || hasEntries(fields_.urls);
}

ValueMap VCardCode::serializeFields() const {
    // Entry lists go out as lists of maps, while urls go out as the string list itself.
    return {{firstNameKey, fields_.firstName},
            {lastNameKey, fields_.lastName},
            {nicknameKey, fields_.nickname},
            {phoneNumbersKey, entryMaps(fields_.phoneNumbers)},
            {emailsKey, entryMaps(fields_.emails)},
            {addressesKey, entryMaps(fields_.addresses)},
            {noteKey, fields_.note},
            {orgKey, fields_.org},
            {birthdayKey, fields_.birthday},
            {jobTitleKey, fields_.jobTitle},
            {urlsKey, fields_.urls}};
}

QString VCardCode::serializeCodeObjectDataType() const { return QStringLiteral("vcard"); }

QString VCardCode::title() const {
    // The order is custom title, first name, last name, then the first address; an empty first
    // name is still returned.
    if (customTitle())
        return *customTitle();
    if (fields_.firstName)
        return *fields_.firstName;
    if (fields_.lastName)
        return *fields_.lastName;
    if (hasEntries(fields_.addresses)) {
        // Only the first address is tried. If its readable text is empty, later addresses are
        // ignored and the fixed "QR VCard" is used.
        const QString readable = fields_.addresses->front()->toReadableString();
        if (!readable.isEmpty())
            return readable;
    }
    return QStringLiteral("QR VCard");
}

ValueList VCardCode::contentProps() const {
    // The values follow the order of Fields, with each entry list replaced by its identities.
    return {fields_.firstName,
            fields_.lastName,
            fields_.nickname,
            entryIdentities(fields_.phoneNumbers),
            entryIdentities(fields_.emails),
            entryIdentities(fields_.addresses),
            fields_.note,
            fields_.org,
            fields_.birthday,
            fields_.jobTitle,
            fields_.urls};
}
