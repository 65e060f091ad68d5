/*
 * Holds free text as a record. fromFields is lenient: a missing, null or non-text field yields
 * empty text instead of throwing. The title flattens line breaks, and the action searches the web
 * for the text on a host taken from configuration.
 */
#include "domain/codes/text_code.h"

#include "core/config/service_configuration.h"
#include "core/text/percent_coding.h"

namespace {

const QString textKey = QStringLiteral("text");

QString webSearchHost() {
    const QString configured = ServiceConfiguration::instance().value(QStringLiteral("web_search_host"));
    // The configuration is queried on every action call, and an empty value selects the default
    // host.
    return configured.isEmpty() ? QStringLiteral("www.google.com") : configured;
}

}  // namespace

TextCode::TextCode(const CodeObjectCommon& common, QString text, std::optional<QString> message)
    : CodeObjectType(common, message ? *message : text), text_(std::move(text)) {}

std::shared_ptr<const TextCode> TextCode::fromFields(const CodeObjectCommon& common, const QString& message,
                                                     const ValueMap& fields) {
    const Value* text = fields.find(textKey);
    return std::make_shared<TextCode>(common, text && text->isText() ? text->toText() : QString(), message);
}

ValueMap TextCode::serializeFields() const { return {{textKey, text_}}; }

QString TextCode::serializeCodeObjectDataType() const { return QStringLiteral("text"); }

QString TextCode::title() const {
    if (customTitle())
        return *customTitle();
    QString oneLine = text_;
    // Only "\n" is replaced, so a "\r" before it stays. For example, "a\nb" gives "a b".
    return oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

std::optional<QString> TextCode::actionUrl() const {
    // The text is escaped as one component, so "&" and spaces stay inside q. For example, "a b"
    // gives q=a%20b.
    return QStringLiteral("https://%1/search?q=%2").arg(webSearchHost(), PercentCoding::encodeUriComponent(text_));
}

ValueList TextCode::contentProps() const { return {text_}; }
