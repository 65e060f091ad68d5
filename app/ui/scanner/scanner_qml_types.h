#pragma once

// Makes the scanner's screens' C++ sides known to QML under "Tivora.Scanner".
void exposeScannerToQml();
