#include "ui/export/code_object_options_modals.h"

CodeObjectOptionsModals& CodeObjectOptionsModals::instance() {
    static CodeObjectOptionsModals modals;
    return modals;
}
