#pragma once

#include <QMetaType>

class ScannerHitReceiver;

// The argument of the manual entry sheet: the scanner that receives the typed code. It
// outlives the sheet.
struct BarcodeInputModalParams {
    ScannerHitReceiver* scanner = nullptr;
};

Q_DECLARE_METATYPE(BarcodeInputModalParams)
