/*
 * Turns a contact record into its view record: a header with the contact's title and icon, and
 * labelled rows added only for the parts the record has, in a fixed order from names to note. The
 * messages come from the current build's context. The record itself becomes the action record, and
 * the two overrides say what the UI does after the add-to-contacts action succeeds or the
 * permission is refused.
 */
#include "ui/codes/view_contact_code.h"

#include "domain/codes/contact_code.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

namespace {

// True only when the text is present and not empty, so an empty pronunciation or note gets no row.
bool hasText(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// One row per address; with several, each is numbered by the first position of an equal one.
void addAddressRows(const S& s, const QStringList& addresses, std::vector<ViewBidimensionalCodeField>& fields) {
    for (const QString& address : addresses) {
        QString label = s.qrCreationAddressLabel();
        // For example, addresses ["A", "B", "A"] get labels ending in 1, 2 and 1, because indexOf
        // finds the first match. A lone address keeps the bare label.
        if (addresses.size() > 1)
            label += QLatin1Char(' ') + QString::number(addresses.indexOf(address) + 1);
        fields.push_back({label, {address}, true, true, FieldItemType::text});
    }
}

}  // namespace

std::shared_ptr<const ViewContactCode> ViewContactCode::fromContactCode(const std::shared_ptr<const ContactCode>& code,
                                                                        CodeObjectDataSource dataSource) {
    const auto s = ViewMessages::current();
    std::vector<ViewBidimensionalCodeField> fields;
    if (ViewMessages::hasEntries(code->names()))
        fields.push_back({s->qrCreationFirstNameLabel(), *code->names(), false, true, FieldItemType::text});
    if (hasText(code->pronunciation()))
        fields.push_back(
            {s->qrCreationPronunciationLabel(), {*code->pronunciation()}, false, true, FieldItemType::text});
    if (ViewMessages::hasEntries(code->phoneNumbers()))
        fields.push_back({s->qrCreationPhoneLabel(), *code->phoneNumbers(), true, true, FieldItemType::phone});
    if (ViewMessages::hasEntries(code->emails()))
        fields.push_back({s->qrCreationEmailLabel(), *code->emails(), true, true, FieldItemType::email});
    if (ViewMessages::hasEntries(code->addresses()))
        addAddressRows(*s, *code->addresses(), fields);
    // Organization and birthday are tested for presence only, so an empty organization still gets
    // a row.
    if (code->org())
        fields.push_back({s->qrCreationOrganizationLabel(), {*code->org()}, false, true, FieldItemType::text});
    if (code->birthday())
        fields.push_back(
            {s->qrCreationBirthdayLabel(), {ViewMessages::date(*code->birthday())}, false, true, FieldItemType::text});
    if (ViewMessages::hasEntries(code->urls()))
        fields.push_back({s->qrCreationUrlLabel(), *code->urls(), true, true, FieldItemType::url});
    if (hasText(code->note()))
        fields.push_back({s->qrCreationNoteLabel(), {*code->note()}, false, true, FieldItemType::text});
    return std::make_shared<const ViewContactCode>(
        ViewCodeObjectHeader::of(*code, dataSource, s->creationQrMeCard(), code->title(), TivoraIcons::meCard),
        ViewBidimensionalContent{.callToAction = s->qrResultVcardCta(),
                                 .isLaunchable = code->isLaunchable(),
                                 .fields = std::move(fields),
                                 .actionRecord = code});
}

// After a successful add, shows a toast confirming that the contact was added to the agenda.
CodeActionReaction ViewContactCode::codeActionSuccessCallback() const {
    return CodeActionReaction::toast(ViewMessages::current()->contactAddedToTheAgenda());
}

// When the contacts permission is refused, the reaction is the contacts settings dialog.
CodeActionReaction ViewContactCode::codeActionPermissionDeniedCallback() const {
    return CodeActionReaction::contactsSettingsDialog();
}
