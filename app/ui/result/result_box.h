#pragma once

#include "ui/codes/field_item_type.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

struct ViewBarcodeField;
struct ViewBidimensionalCodeField;

// One labelled row of a result: its values, what a copy puts on the clipboard and how a tap on
// a value reacts.
struct ResultBox {
    QString label = {};
    QStringList values = {};
    std::optional<QString> copyText = std::nullopt;
    bool copyable = false;
    FieldItemType type = FieldItemType::text;
    // Runs on every copy, before the clipboard is written.
    std::function<void()> onCopy = nullptr;
    std::optional<QString> customCopyMessage = std::nullopt;

    static ResultBox fromField(const ViewBidimensionalCodeField& field);
    static ResultBox fromBarcodeObject(const ViewBarcodeField& field, std::function<void()> onCopy);
    static ResultBox fromProduct(const ViewBarcodeField& field, std::optional<QString> customCopyMessage,
                                 std::function<void()> onCopy);

    // The text a copy puts on the clipboard: `copyText`, else the values joined with ", ".
    QString clipboardText() const;
    // The toast after a copy.
    QString copyToast() const;
    // The link a tap on the value opens; none for plain text.
    std::optional<QUrl> tapTarget(const QString& value) const;

    // What QML shows: label, values (each cut to its first part when long, with bidirectional
    // controls shown as code points; copy, share and export take the whole value as it is),
    // copyable, tappable.
    QVariantMap toVariant() const;
};
