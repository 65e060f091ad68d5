/*
 * Builds the view record of a vCard contact. It adds names, phones, e-mails, addresses, links,
 * organization, role, birthday, nickname and note, in that order, each only when present. Single
 * values added through addHalfWidth, like the birthday row, have both flags false, while the other
 * rows set the second flag true. Addresses get their own layout. As with the MECARD contact, the
 * record reacts to the contact action with a toast or the contacts settings dialog.
 */
#include "ui/codes/view_vcard_code.h"

#include "domain/codes/vcard_code.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

namespace {

using Fields = std::vector<ViewBidimensionalCodeField>;

// An absent value adds nothing, but a present empty value still adds a row.
void addHalfWidth(Fields& fields, const QString& label, const std::optional<QString>& value) {
    if (value)
        fields.push_back({label, {*value}, false, false, FieldItemType::text});
}

// Several addresses are numbered rows; a single one is shown part by part.
void addAddressRows(const S& s, const VCardCode::Addresses& addresses, Fields& fields) {
    // Null entries and addresses whose readable form is empty are dropped before counting, so they
    // never take a number or count toward the choice of layout.
    std::vector<const VCardAddress*> shown;
    for (const auto& address : addresses)
        if (address && !address->toReadableString().isEmpty())
            shown.push_back(address.get());
    // For example, with three addresses where the second is empty, two are shown. They are
    // labelled 1 and 2 by their place among the shown addresses, and each row holds the whole
    // readable text.
    if (shown.size() > 1) {
        for (size_t index = 0; index < shown.size(); ++index)
            fields.push_back({s.qrCreationAddressLabel() + QLatin1Char(' ') + QString::number(index + 1),
                              {shown[index]->toReadableString()},
                              true,
                              true,
                              FieldItemType::text});
        return;
    }
    if (shown.empty())
        return;
    // A single shown address is split into parts: the street as one row, then zip code, city,
    // state and country as separate rows, each only when that part is present.
    const VCardAddress& address = *shown.front();
    if (address.street)
        fields.push_back({s.qrCreationAddressLabel(), {*address.street}, true, true, FieldItemType::text});
    addHalfWidth(fields, s.qrCreationZipCodeLabel(), address.zipCode);
    addHalfWidth(fields, s.qrCreationCityLabel(), address.city);
    addHalfWidth(fields, s.qrCreationStateLabel(), address.state);
    addHalfWidth(fields, s.qrCreationCountryLabel(), address.country);
}

// Collects one optional member, chosen by a pointer to member, from each entry. It skips null
// entries and entries where that member is absent, and returns an empty list when the whole list
// is absent.
template <class Entry, class Part>
QStringList presentParts(const std::optional<std::vector<std::shared_ptr<const Entry>>>& entries, Part part) {
    QStringList values;
    if (entries)
        for (const auto& entry : *entries)
            if (entry && (*entry).*part)
                values.append(*((*entry).*part));
    return values;
}

}  // namespace

std::shared_ptr<const ViewVCardCode> ViewVCardCode::fromVCardCode(const std::shared_ptr<const VCardCode>& code,
                                                                  CodeObjectDataSource dataSource) {
    const auto s = ViewMessages::current();
    Fields fields;
    addHalfWidth(fields, s->qrCreationFirstNameLabel(), code->firstName());
    addHalfWidth(fields, s->qrCreationLastNameLabel(), code->lastName());
    // The phone row appears only when at least one entry has a number; e-mails follow the same
    // rule.
    if (const QStringList numbers = presentParts(code->phoneNumbers(), &VCardPhone::number); !numbers.isEmpty())
        fields.push_back({s->qrCreationPhoneLabel(), numbers, true, true, FieldItemType::phone});
    if (const QStringList emails = presentParts(code->emails(), &VCardEmail::address); !emails.isEmpty())
        fields.push_back({s->qrCreationEmailLabel(), emails, true, true, FieldItemType::email});
    if (code->addresses())
        addAddressRows(*s, *code->addresses(), fields);
    if (ViewMessages::hasEntries(code->urls()))
        fields.push_back({s->qrCreationUrlLabel(), *code->urls(), true, true, FieldItemType::url});
    addHalfWidth(fields, s->qrCreationOrganizationLabel(), code->org());
    addHalfWidth(fields, s->qrCreationRoleLabel(), code->jobTitle());
    if (code->birthday())
        fields.push_back(
            {s->qrCreationBirthdayLabel(), {ViewMessages::date(*code->birthday())}, false, false, FieldItemType::text});
    addHalfWidth(fields, s->qrCreationNicknameLabel(), code->nickname());
    if (code->note())
        fields.push_back({s->qrCreationNoteLabel(), {*code->note()}, false, true, FieldItemType::text});
    return std::make_shared<const ViewVCardCode>(
        ViewCodeObjectHeader::of(*code, dataSource, s->qrCreationVcard(), code->title(), TivoraIcons::vCard),
        ViewBidimensionalContent{.callToAction = s->qrResultVcardCta(),
                                 .isLaunchable = code->isLaunchable(),
                                 .fields = std::move(fields),
                                 .actionRecord = code});
}

// On a successful add, shows the toast confirming the contact was added to the agenda, the same
// reaction as the MECARD contact.
CodeActionReaction ViewVCardCode::codeActionSuccessCallback() const {
    return CodeActionReaction::toast(ViewMessages::current()->contactAddedToTheAgenda());
}

// When the contacts permission is refused, opens the contacts settings dialog.
CodeActionReaction ViewVCardCode::codeActionPermissionDeniedCallback() const {
    return CodeActionReaction::contactsSettingsDialog();
}
