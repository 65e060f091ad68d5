/*
 * Builds ResultBox rows from two-dimensional code fields or barcode fields and answers four
 * questions for each row: what a copy puts on the clipboard, which toast follows it, which link a
 * tapped value opens and which map QML shows. Barcode and product rows always hold one value and
 * are plain text, so they never have a tap target.
 */
#include "ui/result/result_box.h"

#include "core/network/url_helper.h"
#include "core/text/bidi_controls.h"
#include "resources/l10n/s.h"
#include "ui/codes/view_bidimensional_code_field.h"
#include "ui/products/view_barcode_field.h"
#include "ui/utilities/bounded_text.h"

ResultBox ResultBox::fromField(const ViewBidimensionalCodeField& field) {
    return ResultBox{.label = field.label, .values = field.values, .copyable = field.copyable, .type = field.type};
}

ResultBox ResultBox::fromBarcodeObject(const ViewBarcodeField& field, std::function<void()> onCopy) {
    return ResultBox{.label = field.label,
                     .values = {field.value},
                     .copyable = field.copyable,
                     .type = FieldItemType::text,
                     .onCopy = std::move(onCopy)};
}

ResultBox ResultBox::fromProduct(const ViewBarcodeField& field, std::optional<QString> customCopyMessage,
                                 std::function<void()> onCopy) {
    ResultBox box = fromBarcodeObject(field, std::move(onCopy));
    // Pins the clipboard text to the field value.
    box.copyText = field.value;
    box.customCopyMessage = std::move(customCopyMessage);
    return box;
}

QString ResultBox::clipboardText() const {
    // With no copyText, values {"a", "b"} give "a, b" and no values give an empty string.
    return copyText.value_or(values.join(QStringLiteral(", ")));
}

QString ResultBox::copyToast() const {
    // The default toast is read at call time, so it follows the current language.
    return customCopyMessage.value_or(S::current()->textCopiedToClipboard());
}

std::optional<QUrl> ResultBox::tapTarget(const QString& value) const {
    switch (type) {
    case FieldItemType::text:
        return std::nullopt;
    // "tel:" without slashes: after "//" the number would be read as a host, and digits as an
    // IPv4 address ("tel://5551234" opens 0.84.176.34).
    case FieldItemType::phone:
        return QUrl(QStringLiteral("tel:") + value);
    case FieldItemType::email:
        return QUrl(QStringLiteral("mailto:") + value);
    case FieldItemType::url: {
        const QString cleaned = UrlHelper::cleanUrl(value);
        return QUrl(cleaned.contains(QStringLiteral("://")) ? cleaned : QStringLiteral("https://") + cleaned);
    }
    }
    // Reached only for a type value outside the enum's listed cases.
    return std::nullopt;
}

QVariantMap ResultBox::toVariant() const {
    QStringList shownValues;
    shownValues.reserve(values.size());
    for (const QString& value : values)
        shownValues.append(BoundedText::shown(BidiControls::visible(value)));
    return {
        {QStringLiteral("label"), label},
        {QStringLiteral("values"), shownValues},
        {QStringLiteral("copyable"), copyable},
        {QStringLiteral("tappable"), type != FieldItemType::text},
    };
}
