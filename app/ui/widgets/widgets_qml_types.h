#pragma once

// Makes the widget kit's process-wide records known to QML, in the module "Tivora.Widgets":
// LoadingOverlay, Toasts, CodeBoxTexts, ScreenDialogs, OverlayPopups, RecordImages and TextEntry.
void exposeWidgetsToQml();
