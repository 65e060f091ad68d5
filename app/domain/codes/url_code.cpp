/*
 * Stores a web link with its optional title and derives the payload, display title and action link
 * from them. The constructor picks the payload, fromFields reads the stored map back, and
 * serializeFields writes the same two keys.
 */
#include "domain/codes/url_code.h"

#include "core/text/graphemes.h"
#include "core/text/percent_coding.h"
#include "domain/codes/field_reader.h"

namespace {

const QString urlKey = QStringLiteral("url");
const QString urlTitleKey = QStringLiteral("urlTitle");

}  // namespace

UrlCode::UrlCode(const CodeObjectCommon& common, Fields fields, std::optional<QString> message)
    : CodeObjectType(common,
                     message ? message->trimmed() : PercentCoding::encodeUriKeepingEscapes(fields.url.trimmed())),
      fields_(std::move(fields)) {}

std::shared_ptr<const UrlCode> UrlCode::fromFields(const CodeObjectCommon& common, const QString& message,
                                                   const ValueMap& fields) {
    const FieldReader reader(fields);
    // The url is read as required text and the title as optional text, in the order of the Fields
    // members.
    return std::make_shared<UrlCode>(common, Fields{reader.requiredText(urlKey), reader.optionalText(urlTitleKey)},
                                     message);
}

ValueMap UrlCode::serializeFields() const { return {{urlKey, fields_.url}, {urlTitleKey, fields_.urlTitle}}; }

QString UrlCode::serializeCodeObjectDataType() const { return QStringLiteral("url"); }

QString UrlCode::title() const {
    // The custom title comes first, then the link title, then the url percent-decoded, and the raw
    // url when decoding gives nothing. With no titles, "a%20b/c" becomes "a b⧸c".
    const QString chosen =
        customTitle().value_or(fields_.urlTitle.value_or(PercentCoding::decode(fields_.url).value_or(fields_.url)));
    return Graphemes::replaceCluster(chosen, u"/", u"\u29F8");
}

std::optional<QString> UrlCode::actionUrl() const { return PercentCoding::encodeUriKeepingEscapes(fields_.url); }

// Equality compares the raw url and title, not the payload.
ValueList UrlCode::contentProps() const { return {fields_.url, fields_.urlTitle}; }
