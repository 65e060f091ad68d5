/*
 * Registers the creation screens' types with QML in one module, version 1.0.
 */
#include "ui/creation/creation_qml_types.h"

#include "ui/creation/code_creation_menu_screen_model.h"
#include "ui/creation/code_creation_screen_model.h"
#include "ui/creation/colours/color_selection_bottom_sheets.h"
#include "ui/creation/colours/qr_code_preview.h"
#include "ui/creation/forms/code_object_form_view.h"

#include <QQmlEngine>

void exposeCreationToQml() {
    const char* module = "Tivora.Creation";
    // The relay is registered as an instance, so QML connects to the same object that `show` emits
    // through.
    qmlRegisterSingletonInstance(module, 1, 0, "ColorSelectionBottomSheets", &ColorSelectionBottomSheets::instance());
    qmlRegisterType<QrCodePreview>(module, 1, 0, "QrCodePreview");
    qmlRegisterType<CodeCreationMenuScreenModel>(module, 1, 0, "CodeCreationMenuScreenModel");
    qmlRegisterType<CodeCreationScreenModel>(module, 1, 0, "CodeCreationScreenModel");
    // QML can use the form view as a property type but cannot create one; the text given is the
    // error QML reports if it tries.
    qmlRegisterUncreatableType<CodeObjectFormView>(module, 1, 0, "CodeObjectFormView",
                                                   QStringLiteral("Made by its creation screen"));
}
