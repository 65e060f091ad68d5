/*
 * Gathers the optional vCard fields into one VCardCode. Unlike most forms, it never returns
 * nullptr, so even a blank form yields a record. Phone, e-mail, address and web link each become a
 * one-element list only when given; otherwise the list stays unset.
 */
#include "ui/creation/forms/qr_vcard_form_view.h"

#include "domain/codes/vcard_code.h"
#include "ui/creation/forms/form_date_values.h"
#include "ui/creation/forms/form_phone_text.h"

std::shared_ptr<const CodeObject> QrVCardFormView::buildFromModel() {
    const PhoneNumberValue phone = value(QStringLiteral("phoneNumber")).phone();
    std::optional<VCardCode::Phones> phones;
    // Only the national number decides whether a phone is given; when it is empty, the rest of the
    // phone value is ignored and no phone is added.
    if (!phone.nationalNumber.isEmpty())
        phones = VCardCode::Phones{std::make_shared<const VCardPhone>(VCardPhone{.number = FormPhoneText::international(phone)})};
    std::optional<VCardCode::Emails> emails;
    // A blank address yields nothing here, so no empty e-mail entry is created.
    if (const auto email = trimmedUnlessBlank(QStringLiteral("email")))
        emails = VCardCode::Emails{std::make_shared<const VCardEmail>(VCardEmail{.address = *email})};
    const VCardAddress address{.street = nonEmpty(QStringLiteral("address")),
                               .zipCode = nonEmpty(QStringLiteral("zipCode")),
                               .city = nonEmpty(QStringLiteral("city")),
                               .state = nonEmpty(QStringLiteral("stateName")),
                               .country = nonEmpty(QStringLiteral("country"))};
    std::optional<VCardCode::Addresses> addresses;
    // For example, a form with only the city filled gives one address whose other four parts are
    // nullopt.
    if (address.street || address.zipCode || address.city || address.state || address.country)
        addresses = VCardCode::Addresses{std::make_shared<const VCardAddress>(address)};
    // FormDateValues::date returns an optional, so a given birthday is parsed there and may still
    // end up absent in the record.
    const std::optional<QString> birthday = nonEmpty(QStringLiteral("birthday"));
    // A single link becomes a one-element QStringList; no link leaves urls unset.
    const std::optional<QString> url = nonEmpty(QStringLiteral("url"));
    return std::make_shared<VCardCode>(
        newQrCommon(), VCardCode::Fields{.firstName = nonEmpty(QStringLiteral("name")),
                                         .lastName = nonEmpty(QStringLiteral("lastName")),
                                         .nickname = nonEmpty(QStringLiteral("nickname")),
                                         .phoneNumbers = phones,
                                         .emails = emails,
                                         .addresses = addresses,
                                         .note = nonEmpty(QStringLiteral("note")),
                                         .org = nonEmpty(QStringLiteral("org")),
                                         .birthday = birthday ? FormDateValues::date(*birthday) : std::nullopt,
                                         .jobTitle = nonEmpty(QStringLiteral("jobTitle")),
                                         .urls = url ? std::optional<QStringList>(QStringList{*url}) : std::nullopt});
}
