#pragma once

#include "domain/codes/code_object_data_type.h"

#include <QMetaType>

// The argument of "/code-creation", carried as the route's extra value: the kind to create and
// the glyph shown at the top of its form.
struct CodeCreationParams {
    CodeObjectDataType type = CodeObjectDataType::text;
    char32_t icon = 0;
};

Q_DECLARE_METATYPE(CodeCreationParams)
