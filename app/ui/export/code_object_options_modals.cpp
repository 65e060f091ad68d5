/*
 * Creates the presenter once, on first call, hands it to ApplicationLifetime, and returns the same
 * reference on every call.
 */
#include "ui/export/code_object_options_modals.h"

#include "core/lifetime/application_lifetime.h"

CodeObjectOptionsModals& CodeObjectOptionsModals::instance() {
    static CodeObjectOptionsModals& modals = ApplicationLifetime::keep(new CodeObjectOptionsModals);
    return modals;
}
