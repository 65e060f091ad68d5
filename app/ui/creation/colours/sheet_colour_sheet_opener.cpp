/*
 * Adapts the opener interface to the sheet: `onChanged` becomes the sheet's `onSaved`, with no
 * colours callback.
 */
#include "ui/creation/colours/sheet_colour_sheet_opener.h"

#include "ui/creation/colours/color_selection_bottom_sheet.h"

void SheetColourSheetOpener::open(Uuid id, CodeObjectDataSource dataSource, std::function<void()> onChanged) {
    ColorSelectionBottomSheet::open(std::move(id), dataSource, std::move(onChanged));
}
