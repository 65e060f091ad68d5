#pragma once

#include "domain/codes/code_symbologies.h"

#include <QString>

// One detector hit: the decoded text (empty when the detector gave none) and its symbology.
class ReadCodeResponse {
public:
    ReadCodeResponse(QString text, CodeSymbologies symbology) : text_(std::move(text)), symbology_(symbology) {}

    const QString& text() const { return text_; }
    CodeSymbologies symbology() const { return symbology_; }

    bool operator==(const ReadCodeResponse& other) const = default;

private:
    QString text_;
    CodeSymbologies symbology_;
};
