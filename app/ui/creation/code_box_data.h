#pragma once

#include "domain/codes/code_object_data_type.h"

#include <QString>

// What one button of the creation menu shows: the kind's name and its glyph.
struct CodeBoxData {
    QString label;
    char32_t icon;

    // Every kind has one; the product barcode and undefined kinds get the text button's.
    static CodeBoxData of(CodeObjectDataType type);
};
