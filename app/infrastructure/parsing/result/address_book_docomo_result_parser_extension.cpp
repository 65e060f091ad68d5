/*
 * Reads "MECARD:" cards through `DoCoMoFieldReader`. The fields N, SOUND, TEL, EMAIL, NOTE, ADR,
 * BDAY, URL and ORG map onto the result. A card without N still gives a result, with names left
 * null. Empty lists become null.
 */
#include "infrastructure/parsing/result/address_book_docomo_result_parser_extension.h"

#include "infrastructure/parsing/result/docomo_field_reader.h"
#include "infrastructure/parsing/result/result_text.h"

namespace {

const QString prefix = QStringLiteral("MECARD:");

std::optional<QStringList> listOrNull(const QStringList& values) {
    return values.isEmpty() ? std::nullopt : std::optional(values);
}

// ASCII digits only: "19800131" passes, while "1980-01-31" and "1980013" do not.
bool isEightDigits(const QString& text) {
    return text.size() == 8 && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

std::optional<AddressBookParsedResult> AddressBookDocomoResultParserExtension::parseWithoutName(
    QStringView text) const {
    const QStringView raw = ResultText::massaged(text);
    if (!raw.startsWith(prefix))
        return std::nullopt;
    const DoCoMoFieldReader fields(raw.sliced(prefix.size()));
    AddressBookParsedResult result;
    if (const auto name = fields.value(u"N"))
        result.names = QStringList{_parseName(*name)};
    result.pronunciation = fields.value(u"SOUND");
    result.phoneNumbers = listOrNull(fields.values(u"TEL"));
    result.emails = listOrNull(fields.values(u"EMAIL"));
    // The note is read untrimmed, unlike the other fields.
    result.note = fields.value(u"NOTE", false);
    result.addresses = listOrNull(fields.values(u"ADR"));
    // A birthday that is not eight digits is dropped on its own; the rest of the card is kept.
    if (const auto birthday = fields.value(u"BDAY"); birthday && isEightDigits(*birthday))
        result.birthday = birthday;
    result.urls = listOrNull(fields.values(u"URL"));
    result.org = fields.value(u"ORG");
    return result;
}

// Splits at the first comma only. "Doe,John" becomes "John Doe", and "Doe,John,Jr" becomes
// "John,Jr Doe". Spaces after the comma stay: "Doe, John" becomes " John Doe". A name with no
// comma is returned unchanged.
QString AddressBookDocomoResultParserExtension::_parseName(const QString& name) {
    const qsizetype comma = name.indexOf(QLatin1Char(','));
    if (comma < 0)
        return name;
    return name.sliced(comma + 1) + QLatin1Char(' ') + name.first(comma);
}
