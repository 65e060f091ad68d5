/*
 * Reads "smtp:" texts into an EmailParsedResult with one recipient. The first colon after the
 * prefix ends the address and the next ends the subject; the body keeps any further colons, so
 * "smtp:a@b:Hi:x:y" gives subject "Hi" and body "x:y".
 */
#include "infrastructure/parsing/result/smtp_result_parser.h"

#include "infrastructure/parsing/result/result_text.h"

std::optional<EmailParsedResult> SmtpResultParser::parse(QStringView text) const {
    const QStringView raw = ResultText::massaged(text);
    if (!raw.startsWith(u"smtp:") && !raw.startsWith(u"SMTP:"))
        return std::nullopt;
    QStringView address = raw.sliced(5);
    EmailParsedResult result;
    if (const qsizetype colon = address.indexOf(u':'); colon >= 0) {
        QStringView subject = address.sliced(colon + 1);
        address = address.first(colon);
        if (const qsizetype bodyColon = subject.indexOf(u':'); bodyColon >= 0) {
            result.body = subject.sliced(bodyColon + 1).toString();
            subject = subject.first(bodyColon);
        }
        result.subject = subject.toString();
    }
    // A text with only a subject, such as "smtp::Hi", is refused.
    if (address.isEmpty())
        return std::nullopt;
    result.tos = QStringList{address.toString()};
    return result;
}
