#pragma once

class QQmlEngine;

// Makes the widget kit's process-wide records known to QML, in the module "Tivora.Widgets":
// LoadingOverlay, Toasts, CodeBoxTexts, ScreenDialogs, OverlayPopups and RecordImages, and
// gives the engine the record image providers once the container holds the record files.
void exposeWidgetsToQml(QQmlEngine& engine);
