/*
 * Builds e-mail records from typed fields or a stored map and turns them back into that map. A
 * constructor call without a message writes a mailto link from the fields. fromFields always
 * passes its message on, so a stored text stays the payload. Recipient addresses are joined
 * without encoding, while subject and body are percent-encoded.
 */
#include "domain/codes/email_code.h"

#include "core/text/percent_coding.h"
#include "domain/codes/field_reader.h"

namespace {

const QString tosKey = QStringLiteral("tos");
const QString ccsKey = QStringLiteral("ccs");
const QString bccsKey = QStringLiteral("bccs");
const QString subjectKey = QStringLiteral("subject");
const QString bodyKey = QStringLiteral("body");

bool hasEntries(const std::optional<QStringList>& list) { return list && !list->isEmpty(); }

// Every separator is written as soon as its part is, so "?" and a trailing "&" may end the text.
// Subject and body are encoded: an "&" or "%" in them must not end or bend the field.
QString payload(const EmailCode::Fields& fields) {
    const QString comma = QStringLiteral(",");
    // The "?" is always written, so with no other parts the text is "mailto:a@b?", and absent
    // recipients give "mailto:?".
    QString text = QStringLiteral("mailto:") + fields.tos.value_or(QStringList()).join(comma) + QLatin1Char('?');
    if (hasEntries(fields.ccs))
        text += QStringLiteral("cc=") + fields.ccs->join(comma) + QLatin1Char('&');
    if (hasEntries(fields.bccs))
        text += QStringLiteral("bcc=") + fields.bccs->join(comma) + QLatin1Char('&');
    if (fields.subject)
        text += QStringLiteral("subject=") + PercentCoding::encodeUriComponent(*fields.subject) + QLatin1Char('&');
    if (fields.body)
        text += QStringLiteral("body=") + PercentCoding::encodeUriComponent(*fields.body);
    return text;
}

}  // namespace

EmailCode::EmailCode(const CodeObjectCommon& common, Fields fields, std::optional<QString> message)
    : CodeObjectType(common, message ? *message : payload(fields)), fields_(std::move(fields)) {}

std::shared_ptr<const EmailCode> EmailCode::fromFields(const CodeObjectCommon& common, const QString& message,
                                                       const ValueMap& fields) {
    const FieldReader reader(fields);
    return std::make_shared<EmailCode>(
        common,
        Fields{reader.optionalTextList(tosKey), reader.optionalTextList(ccsKey), reader.optionalTextList(bccsKey),
               reader.optionalText(subjectKey), reader.optionalText(bodyKey)},
        message);
}

// A present but empty subject fails the check. ccs, bccs and body play no part.
bool EmailCode::isLaunchable() const {
    return hasEntries(fields_.tos) && fields_.subject && !fields_.subject->isEmpty();
}

ValueMap EmailCode::serializeFields() const {
    return {{tosKey, fields_.tos},
            {ccsKey, fields_.ccs},
            {bccsKey, fields_.bccs},
            {subjectKey, fields_.subject},
            {bodyKey, fields_.body}};
}

QString EmailCode::serializeCodeObjectDataType() const { return QStringLiteral("email"); }

// A present subject wins even when it is empty. Without one, the first recipient is used, then a
// fixed label.
QString EmailCode::title() const {
    if (customTitle())
        return *customTitle();
    if (fields_.subject)
        return *fields_.subject;
    if (hasEntries(fields_.tos))
        return fields_.tos->first();
    return QStringLiteral("QR Email");
}

ValueList EmailCode::contentProps() const {
    return {fields_.tos, fields_.ccs, fields_.bccs, fields_.subject, fields_.body};
}
