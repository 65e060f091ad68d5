/*
 * Builds a contact record in which every field is optional, so a record is always returned. Name,
 * address and url become one-element lists, the e-mail is trimmed, a typed phone number becomes
 * international text, and the birthday text is parsed as a date.
 */
#include "ui/creation/forms/qr_contact_form_view.h"

#include "domain/codes/contact_code.h"
#include "ui/creation/forms/form_date_values.h"
#include "ui/creation/forms/form_phone_text.h"

std::shared_ptr<const CodeObject> QrContactFormView::buildFromModel() {
    // Wraps present text into a one-element list, so an empty field gives no list rather than a
    // list holding one empty string.
    const auto listOf = [](const std::optional<QString>& text) {
        return text ? std::optional<QStringList>(QStringList{*text}) : std::nullopt;
    };
    const auto one = [this, &listOf](const QString& name) { return listOf(nonEmpty(name)); };
    // Only nationalNumber decides whether a phone is stored: an empty one gives no phoneNumbers.
    const PhoneNumberValue phone = value(QStringLiteral("phoneNumber")).phone();
    // A birthday text the date parser cannot read is dropped silently, and the record is built
    // without it.
    const std::optional<QString> birthday = nonEmpty(QStringLiteral("birthday"));
    return std::make_shared<ContactCode>(
        newQrCommon(),
        ContactCode::Fields{.names = one(QStringLiteral("name")),
                            .pronunciation = nonEmpty(QStringLiteral("pronunciation")),
                            .phoneNumbers = phone.nationalNumber.isEmpty()
                                                ? std::nullopt
                                                : std::optional<QStringList>(QStringList{FormPhoneText::international(phone)}),
                            .emails = listOf(trimmedUnlessBlank(QStringLiteral("email"))),
                            .addresses = one(QStringLiteral("address")),
                            .note = nonEmpty(QStringLiteral("note")),
                            .org = nonEmpty(QStringLiteral("org")),
                            .birthday = birthday ? FormDateValues::date(*birthday) : std::nullopt,
                            .urls = one(QStringLiteral("url"))});
}
