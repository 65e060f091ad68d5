#include "ui/creation/colours/color_selection_bottom_sheets.h"

ColorSelectionBottomSheets& ColorSelectionBottomSheets::instance() {
    static ColorSelectionBottomSheets sheets;
    return sheets;
}
