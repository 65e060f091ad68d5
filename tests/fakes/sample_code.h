/*
 * A test record built on CodeObjectType with a text, a tag list and a decimal weight. It can be
 * rebuilt from a field map, and it writes those three values back under the keys that fromFields
 * reads.
 */
#pragma once

#include "domain/codes/field_reader.h"
#include "domain/codes/url_based_code.h"

#include <QStringList>

namespace test {

// A small concrete record for exercising the record base: one text, one list and one decimal field.
class SampleCode : public CodeObjectType<SampleCode, UrlBasedCode> {
public:
    // Without a given message, the message is "SAMPLE:" followed by the text, so a text of "a"
    // gives "SAMPLE:a".
    SampleCode(const CodeObjectCommon& common, QString text, QStringList tags = {}, double weight = 0.0,
               std::optional<QString> message = std::nullopt)
        : CodeObjectType(common, message ? *message : QStringLiteral("SAMPLE:") + text),
          text_(std::move(text)),
          tags_(std::move(tags)),
          weight_(weight) {}

    static std::shared_ptr<const SampleCode> fromFields(const CodeObjectCommon& common, const QString& message,
                                                        const ValueMap& fields) {
        const FieldReader reader(fields);
        // The text and the weight are required, and missing tags become an empty list. The message
        // read from storage is passed on as it is, so it is kept rather than rebuilt from the
        // text.
        return std::make_shared<SampleCode>(common, reader.requiredText(QStringLiteral("text")),
                                            reader.optionalTextList(QStringLiteral("tags")).value_or(QStringList()),
                                            reader.requiredDecimal(QStringLiteral("weight")), message);
    }

    const QString& text() const { return text_; }

    ValueMap serializeFields() const override {
        return {{QStringLiteral("text"), text_}, {QStringLiteral("tags"), tags_}, {QStringLiteral("weight"), weight_}};
    }
    // Every instance reports the same data type tag, whatever its fields hold.
    QString serializeCodeObjectDataType() const override { return QStringLiteral("text"); }
    // A custom title, when one is set, wins over the text.
    QString title() const override { return customTitle().value_or(text_); }

protected:
    // The same three values that serializeFields writes, in the order text, tags, weight.
    ValueList contentProps() const override { return {text_, tags_, weight_}; }

private:
    QString text_;
    QStringList tags_;
    double weight_;
};

}  // namespace test
