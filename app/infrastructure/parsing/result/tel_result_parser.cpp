/*
 * Reads a "tel:" or "TEL:" link into its number, dropping a "?" and what follows; "tel:" alone
 * gives an empty number rather than no result.
 */
#include "infrastructure/parsing/result/tel_result_parser.h"

#include "infrastructure/parsing/result/result_text.h"

std::optional<QString> TelResultParser::parse(QStringView text) const {
    const QStringView raw = ResultText::massaged(text);
    if (!raw.startsWith(u"tel:") && !raw.startsWith(u"TEL:"))
        return std::nullopt;
    const QStringView number = raw.sliced(4);
    const qsizetype queryStart = number.indexOf(u'?');
    return (queryStart < 0 ? number : number.first(queryStart)).toString();
}
