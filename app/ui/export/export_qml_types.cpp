/*
 * Registers the presenter singleton with QML, so QML can connect to its requested signal.
 */
#include "ui/export/export_qml_types.h"

#include "ui/export/code_object_options_modals.h"

#include <QQmlEngine>

void exposeExportToQml() {
    qmlRegisterSingletonInstance("Tivora.Export", 1, 0, "CodeObjectOptionsModals", &CodeObjectOptionsModals::instance());
}
