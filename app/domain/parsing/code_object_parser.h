#pragma once

#include "domain/codes/code_symbologies.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

class CodeObject;

// Turns a decoded text into a record, or answers null when it does not recognise the text.
class CodeObjectParser {
public:
    virtual ~CodeObjectParser() = default;
    virtual QCoro::Task<std::shared_ptr<const CodeObject>> parse(QString message, CodeSymbologies symbology) = 0;
};
