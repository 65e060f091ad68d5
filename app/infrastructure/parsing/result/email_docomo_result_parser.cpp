/*
 * Reads "MATMSG:" e-mails through `DoCoMoFieldReader`. Every non-empty TO value must pass
 * `EmailAddressResultParser::isBasicallyValidEmailAddress`, or the whole message is rejected.
 * Subject and body come from the first SUB and BODY fields.
 */
#include "infrastructure/parsing/result/email_docomo_result_parser.h"

#include "infrastructure/parsing/result/docomo_field_reader.h"
#include "infrastructure/parsing/result/email_address_result_parser.h"
#include "infrastructure/parsing/result/result_text.h"

#include <algorithm>

namespace {

const QString prefix = QStringLiteral("MATMSG:");

}  // namespace

std::optional<EmailParsedResult> EmailDoCoMoResultParser::parse(QStringView text) const {
    const QStringView raw = ResultText::massaged(text);
    if (!raw.startsWith(prefix))
        return std::nullopt;
    const DoCoMoFieldReader fields(raw.sliced(prefix.size()));
    const QStringList tos = fields.values(u"TO");
    // No TO gives null, and so does any invalid one: "TO:a@x;TO:bad;" is rejected despite its
    // valid first address.
    if (tos.isEmpty() || !std::all_of(tos.begin(), tos.end(), [](const QString& to) {
            return EmailAddressResultParser::isBasicallyValidEmailAddress(to);
        }))
        return std::nullopt;
    // SUB and BODY are read untrimmed, so their spaces stay.
    return EmailParsedResult{.tos = tos, .subject = fields.value(u"SUB", false), .body = fields.value(u"BODY", false)};
}
