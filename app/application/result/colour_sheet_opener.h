#pragma once

#include "domain/codes/code_object_data_source.h"
#include "domain/codes/uuid.h"

#include <functional>

// Opens the colour sheet of a created two-dimensional record; `onChanged` runs after the new
// colours were saved.
class ColourSheetOpener {
public:
    virtual ~ColourSheetOpener() = default;

    virtual void open(Uuid id, CodeObjectDataSource dataSource, std::function<void()> onChanged) = 0;
};
