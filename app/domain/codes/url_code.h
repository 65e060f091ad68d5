#pragma once

#include "domain/codes/url_based_code.h"

#include <QString>

#include <memory>
#include <optional>

// A web link, with the title that came with it in bookmark forms.
class UrlCode : public CodeObjectType<UrlCode, UrlBasedCode> {
public:
    struct Fields {
        QString url;
        std::optional<QString> urlTitle = std::nullopt;
    };

    // A given message is stored trimmed; without one the payload is the trimmed link, encoded.
    UrlCode(const CodeObjectCommon& common, Fields fields, std::optional<QString> message = std::nullopt);

    static std::shared_ptr<const UrlCode> fromFields(const CodeObjectCommon& common, const QString& message,
                                                     const ValueMap& fields);

    const QString& url() const { return fields_.url; }
    const std::optional<QString>& urlTitle() const { return fields_.urlTitle; }

    ValueMap serializeFields() const override;
    QString serializeCodeObjectDataType() const override;
    // The chosen text with every "/" shown as a big solidus, so it never reads as a path.
    QString title() const override;
    // The link encoded as a whole; escapes it already holds are kept, so a scanned link opens as
    // it was scanned.
    std::optional<QString> actionUrl() const override;

protected:
    ValueList contentProps() const override;

private:
    Fields fields_;
};
