/*
 * Reads an email code with three readers tried in order and keeps the first result. It then builds
 * an EmailCode whose recipient lists are split at blanks. A text that none of them reads gives an
 * empty pointer.
 */
#include "infrastructure/parsing/zxing_email_code_parser.h"

#include "domain/codes/email_code.h"
#include "domain/parsing/scanned_code_common.h"

QCoro::Task<std::shared_ptr<const CodeObject>> ZxingEmailCodeParser::parse(QString message, CodeSymbologies symbology) {
    auto email = addressParser_.parse(message);
    if (!email)
        email = doCoMoParser_.parse(message);
    if (!email)
        email = smtpParser_.parse(message);
    if (!email)
        co_return {};
    co_return std::make_shared<EmailCode>(scannedCodeCommon(symbology),
                                          EmailCode::Fields{.tos = splitSpaces(email->tos),
                                                            .ccs = splitSpaces(email->ccs),
                                                            .bccs = splitSpaces(email->bccs),
                                                            .subject = email->subject,
                                                            .body = email->body},
                                          message);
}

std::optional<QStringList> ZxingEmailCodeParser::splitSpaces(const std::optional<QStringList>& list) {
    // An empty list is turned into null just like an absent one, so no empty recipient list is
    // passed on.
    if (!list || list->isEmpty())
        return std::nullopt;
    QStringList pieces;
    for (const QString& entry : *list)
        pieces.append(entry.split(QLatin1Char(' ')));
    return pieces;
}
