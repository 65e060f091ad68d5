#pragma once

#include "domain/parsing/email_code_parser.h"
#include "infrastructure/parsing/result/email_address_result_parser.h"
#include "infrastructure/parsing/result/email_docomo_result_parser.h"
#include "infrastructure/parsing/result/smtp_result_parser.h"

#include <QStringList>

#include <optional>

// "mailto:" links and plain addresses, then "MATMSG:" and then "smtp:" forms.
class ZxingEmailCodeParser : public EmailCodeParser {
public:
    QCoro::Task<std::shared_ptr<const CodeObject>> parse(QString message, CodeSymbologies symbology) override;

    // Every entry split at each single blank, empty pieces kept; null for an absent or empty list.
    static std::optional<QStringList> splitSpaces(const std::optional<QStringList>& list);

private:
    EmailAddressResultParser addressParser_;
    EmailDoCoMoResultParser doCoMoParser_;
    SmtpResultParser smtpParser_;
};
