/*
 * Makes one relay object on first use, kept for the application's lifetime.
 */
#include "ui/creation/colours/color_selection_bottom_sheets.h"

#include "core/lifetime/application_lifetime.h"

ColorSelectionBottomSheets& ColorSelectionBottomSheets::instance() {
    static ColorSelectionBottomSheets& sheets = ApplicationLifetime::keep(new ColorSelectionBottomSheets);
    return sheets;
}
