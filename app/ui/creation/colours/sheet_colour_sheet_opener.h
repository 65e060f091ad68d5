#pragma once

#include "application/result/colour_sheet_opener.h"

// Opens the colour sheet on a new cubit, which starts loading the record as the sheet opens.
class SheetColourSheetOpener : public ColourSheetOpener {
public:
    void open(Uuid id, CodeObjectDataSource dataSource, std::function<void()> onChanged) override;
};
