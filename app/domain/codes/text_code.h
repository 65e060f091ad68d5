#pragma once

#include "domain/codes/url_based_code.h"

#include <QString>

#include <memory>
#include <optional>

// Plain text; its action searches the web for it.
class TextCode : public CodeObjectType<TextCode, UrlBasedCode> {
public:
    // Without a message the payload is the text itself.
    TextCode(const CodeObjectCommon& common, QString text, std::optional<QString> message = std::nullopt);

    // A missing or non-text "text" gives the empty text: this never fails.
    static std::shared_ptr<const TextCode> fromFields(const CodeObjectCommon& common, const QString& message,
                                                      const ValueMap& fields);

    const QString& text() const { return text_; }

    ValueMap serializeFields() const override;
    QString serializeCodeObjectDataType() const override;
    QString title() const override;
    // The web search page for the text.
    std::optional<QString> actionUrl() const override;

protected:
    ValueList contentProps() const override;

private:
    QString text_;
};
