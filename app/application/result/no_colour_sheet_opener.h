#pragma once

#include "application/result/colour_sheet_opener.h"

// Stands in while the app has no colour sheet: opens nothing.
class NoColourSheetOpener : public ColourSheetOpener {
public:
    void open(Uuid, CodeObjectDataSource, std::function<void()>) override {}
};
