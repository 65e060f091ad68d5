#pragma once

#include "domain/codes/code_symbologies.h"

// The width of a retail symbol in modules (narrowest bars), guards included.
inline int retailSymbolModules(CodeSymbologies symbology) {
    switch (symbology) {
    case CodeSymbologies::UPCE:
        return 51;
    case CodeSymbologies::EAN_8:
        return 67;
    default:
        return 95;
    }
}
