/*
 * Reads "BIZCARD:" cards through `DoCoMoFieldReader`. The first and last names are joined into a
 * single name. Phones are gathered from B, M and F, and all A fields become addresses.
 */
#include "infrastructure/parsing/result/bizcard_result_parser.h"

#include "infrastructure/parsing/result/docomo_field_reader.h"
#include "infrastructure/parsing/result/result_text.h"

namespace {

const QString prefix = QStringLiteral("BIZCARD:");

}  // namespace

std::optional<AddressBookParsedResult> BizcardResultParser::parse(QStringView text) const {
    const QStringView raw = ResultText::massaged(text);
    if (!raw.startsWith(prefix))
        return std::nullopt;
    const DoCoMoFieldReader fields(raw.sliced(prefix.size()));
    const auto firstName = fields.value(u"N");
    const auto lastName = fields.value(u"X");
    AddressBookParsedResult result;
    // With only one part present, that part alone is the name: "X:Doe;" gives "Doe".
    if (firstName || lastName) {
        QStringList parts;
        for (const auto& part : {firstName, lastName})
            if (part)
                parts.append(*part);
        result.names = QStringList{parts.join(QLatin1Char(' '))};
    }
    QStringList phones;
    // Takes the first non-empty value of each of B, M and F, in that order, whatever their order
    // in the text.
    for (const auto* name : {u"B", u"M", u"F"})
        if (const auto phone = fields.value(name))
            phones.append(*phone);
    if (!phones.isEmpty())
        result.phoneNumbers = phones;
    // Only the first non-empty E field is kept.
    if (const auto email = fields.value(u"E"))
        result.emails = QStringList{*email};
    if (const QStringList addresses = fields.values(u"A"); !addresses.isEmpty())
        result.addresses = addresses;
    result.org = fields.value(u"C");
    return result;
}
