#pragma once

#include "domain/codes/code_object.h"

// The records of QR, Data Matrix and Aztec codes.
class BidimensionalCode : public CodeObject {
protected:
    using CodeObject::CodeObject;
};
