/*
 * Registers the camera, batch-scan and barcode-input types with QML at version 1.0 of one module;
 * this has to run before any QML file imports that module.
 */
#include "ui/scanner/scanner_qml_types.h"

#include "ui/scanner/barcode_input_modal_route.h"
#include "ui/scanner/batch_scan_screen_view_model.h"
#include "ui/scanner/camera_screen_view_model.h"

#include <QQmlEngine>

void exposeScannerToQml() {
    const char* module = "Tivora.Scanner";
    qmlRegisterType<CameraScreenViewModel>(module, 1, 0, "CameraScreenViewModel");
    qmlRegisterType<BatchScanScreenViewModel>(module, 1, 0, "BatchScanScreenViewModel");
    qmlRegisterType<BarcodeInputModalRoute>(module, 1, 0, "BarcodeInputModalRoute");
}
