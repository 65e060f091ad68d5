/*
 * Builds an e-mail record in which to, cc and bcc are split into addresses at spaces, and subject
 * and body are kept as typed unless they hold only spaces. Missing to or subject controls give no
 * record. forbidsAmpersand makes messages name '&' alone.
 */
#include "ui/creation/forms/qr_email_form_view.h"

#include "domain/codes/email_code.h"

QStringList QrEmailFormView::addresses(const QString& text) {
    return text.trimmed().split(u' ', Qt::SkipEmptyParts);
}

std::shared_ptr<const CodeObject> QrEmailFormView::buildFromModel() {
    const FormValue to = value(QStringLiteral("to"));
    const FormValue subject = value(QStringLiteral("subject"));
    if (to.isAbsent() || subject.isAbsent())
        return nullptr;
    // Empty cc or bcc text gives no list, but "   " passes the empty test and yields an empty list
    // from addresses.
    const auto recipients = [this](const QString& name) -> std::optional<QStringList> {
        const FormValue field = value(name);
        if (field.isAbsent() || field.text().isEmpty())
            return std::nullopt;
        return addresses(field.text());
    };
    // Text with anything but spaces is kept untrimmed, so " Hi " stays " Hi ".
    const auto unlessBlank = [this](const QString& name) -> std::optional<QString> {
        const QString text = value(name).text();
        return text.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(text);
    };
    // tos comes straight from addresses, so a blank "to" gives an empty list rather than nothing.
    return std::make_shared<EmailCode>(newQrCommon(),
                                       EmailCode::Fields{.tos = addresses(to.text()),
                                                         .ccs = recipients(QStringLiteral("cc")),
                                                         .bccs = recipients(QStringLiteral("bcc")),
                                                         .subject = unlessBlank(QStringLiteral("subject")),
                                                         .body = unlessBlank(QStringLiteral("body"))});
}
