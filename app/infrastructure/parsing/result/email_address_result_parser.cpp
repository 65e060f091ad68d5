/*
 * Accepts either a plain address that passes `isBasicallyValidEmailAddress`, or a "mailto:" link.
 * For a link, the path before "?" gives the To addresses, and the query parameters give to, cc,
 * bcc, subject and body.
 */
#include "infrastructure/parsing/result/email_address_result_parser.h"

#include "infrastructure/parsing/result/result_text.h"

#include <algorithm>

namespace {

const QString mailto = QStringLiteral("mailto:");

std::optional<QStringList> addresses(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    // Splits on commas without trimming or checking: "a@x, b@y" gives "a@x" and " b@y".
    return text->split(QLatin1Char(','));
}

bool isAddressCharacter(QChar c) {
    static constexpr QStringView symbols = u".!#$%&'*+-/=?^_`{|}~";
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || symbols.contains(c);
}

}  // namespace

std::optional<EmailParsedResult> EmailAddressResultParser::parse(QStringView text) const {
    const QStringView raw = ResultText::massaged(text);
    if (!raw.startsWith(mailto, Qt::CaseInsensitive)) {
        if (!isBasicallyValidEmailAddress(raw))
            return std::nullopt;
        return EmailParsedResult{.tos = QStringList{raw.toString()}};
    }

    QStringView path = raw.sliced(mailto.size());
    const qsizetype queryStart = path.indexOf(u'?');
    // "mailto:a@x?subject=Hi" leaves "a@x" as the path.
    if (queryStart >= 0)
        path = path.first(queryStart);
    const QString hostEmail = ResultText::decodeOrKeep(path);

    EmailParsedResult result;
    // An empty path leaves tos null, so a "to=" parameter can fill it.
    if (!hostEmail.isEmpty())
        result.tos = hostEmail.split(QLatin1Char(','));
    if (const auto parameters = ResultText::queryParameters(raw)) {
        const auto parameter = [&](const char* name) -> std::optional<QString> {
            const auto found = parameters->constFind(QLatin1String(name));
            return found == parameters->constEnd() ? std::nullopt : std::optional(*found);
        };
        // "to=" is used only when the path named no address; with both present, "to=" is ignored.
        if (!result.tos)
            result.tos = addresses(parameter("to"));
        result.ccs = addresses(parameter("cc"));
        result.bccs = addresses(parameter("bcc"));
        result.subject = parameter("subject");
        result.body = parameter("body");
    }
    return result;
}

bool EmailAddressResultParser::isBasicallyValidEmailAddress(QStringView text) {
    const qsizetype at = text.indexOf(u'@');
    // Requires exactly one "@" that is neither first nor last, so "@x", "a@" and "a@b@c" fail.
    // Dots are not checked, so "a@b" passes; only ASCII letters, digits and the listed symbols are
    // allowed.
    if (at <= 0 || at == text.size() - 1 || text.indexOf(u'@', at + 1) >= 0)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'@' || isAddressCharacter(c); });
}
