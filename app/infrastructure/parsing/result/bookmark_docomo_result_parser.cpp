#include "infrastructure/parsing/result/bookmark_docomo_result_parser.h"

#include "infrastructure/parsing/result/docomo_field_reader.h"
#include "infrastructure/parsing/result/uri_text_rules.h"

namespace {

const QString prefix = QStringLiteral("MEBKM:");

}  // namespace

std::optional<UriParsedResult> BookmarkDoCoMoResultParser::parse(QStringView text) const {
    // The prefix is checked on the text as given, case-sensitively, without
    // `ResultText::massaged`.
    if (!text.startsWith(prefix))
        return std::nullopt;
    const DoCoMoFieldReader fields(text.sliced(prefix.size()));
    const auto uri = fields.value(u"URL");
    // A missing URL, or one that fails the check, rejects the whole bookmark, even when a title is
    // present.
    if (!uri || !UriTextRules::isBasicallyValidUri(*uri, UriTextRules::SchemeEnd::colon))
        return std::nullopt;
    return UriParsedResult::make(*uri, fields.value(u"TITLE"));
}
