#pragma once

#include <QObject>

class ColorSelectionBottomSheet;

// Hands each colour sheet to the window's `ColorSelectionBottomSheetHost`, which owns it from then on.
class ColorSelectionBottomSheets : public QObject {
    Q_OBJECT

public:
    static ColorSelectionBottomSheets& instance();

    void present(ColorSelectionBottomSheet* sheet) { Q_EMIT requested(sheet); }

Q_SIGNALS:
    void requested(ColorSelectionBottomSheet* sheet);
};
