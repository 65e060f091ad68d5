#pragma once

#include "core/values/value.h"
#include "ui/codes/field_item_type.h"

#include <QString>
#include <QStringList>

// One labelled row that describes the content of a two-dimensional code.
struct ViewBidimensionalCodeField {
    QString label = {};
    QStringList values = {};
    // The row offers to copy its values.
    bool copyable = false;
    // False: two consecutive half-width rows share one line.
    bool fullWidth = true;
    FieldItemType type = FieldItemType::text;

    ValueList props() const;
    QString describe() const;
    bool operator==(const ViewBidimensionalCodeField& other) const = default;
};
