/*
 * Reads "sms:" and "mms:" links into an SmsParsedResult. parse takes the numbers from after the
 * scheme. Only when the query holds at least one "name=value" pair does it read subject and body
 * from it and cut the numbers at the "?". Each comma-separated number then loses its ";via" part.
 */
#include "infrastructure/parsing/result/sms_mms_result_parser.h"

#include "infrastructure/parsing/result/result_text.h"

namespace {

// All four accepted spellings are four characters long; a mixed case such as "Sms:" is not
// accepted.
constexpr qsizetype schemeLength = 4;

bool hasScheme(QStringView text) {
    return text.startsWith(u"sms:") || text.startsWith(u"SMS:") || text.startsWith(u"mms:") || text.startsWith(u"MMS:");
}

}  // namespace

std::optional<SmsParsedResult> SmsMmsResultParser::parse(QStringView text) const {
    const QStringView raw = ResultText::massaged(text);
    if (!hasScheme(raw))
        return std::nullopt;

    SmsParsedResult result;
    QStringView numbers = raw.sliced(schemeLength);
    const auto parameters = ResultText::queryParameters(raw);
    if (parameters && !parameters->isEmpty()) {
        if (const auto subject = parameters->constFind(QStringLiteral("subject")); subject != parameters->constEnd())
            result.subject = *subject;
        if (const auto body = parameters->constFind(QStringLiteral("body")); body != parameters->constEnd())
            result.body = *body;
        // A non-empty hash means a "?" exists after the scheme, so the index here is never -1.
        numbers = numbers.first(numbers.indexOf(u'?'));
    }
    // An empty numbers part still yields one empty number, since splitting an empty text gives one
    // piece.
    for (const QStringView numberPart : numbers.split(u',')) {
        const qsizetype viaStart = numberPart.indexOf(u';');
        result.numbers.append((viaStart < 0 ? numberPart : numberPart.first(viaStart)).toString());
    }
    return result;
}
