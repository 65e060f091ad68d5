#pragma once

#include "domain/codes/code_symbologies.h"
#include "domain/parsing/code_object_parser.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class CodeObject;

// Turns a decoded text and its symbology into one record. Retail symbologies go to the parser of
// their symbology; QR, Data Matrix and Aztec texts go through the content parsers in their fixed
// order, the first match winning. A text that nothing claims becomes a text record.
class CodeObjectMessageFactory {
public:
    // Never fails because of the content: a parser that fails is reported and counts as no match.
    // A parser whose feature library cannot be opened ends it with FeatureUnavailable instead.
    QCoro::Task<std::shared_ptr<const CodeObject>> execute(QString message, CodeSymbologies symbology);

private:
    using Parsers = std::vector<std::shared_ptr<CodeObjectParser>>;

    // Looked up in the container on first use, then reused.
    const Parsers& codeObjectQRParsers();
    Parsers parsersFor(CodeSymbologies symbology);

    std::optional<Parsers> codeObjectQRParsers_;
};
