#pragma once

#include "domain/parsing/code_object_parser.h"

// "spotify:search:<artist>;<track>" anywhere in the text, the track running to its end.
class SpotifyCodeParser : public CodeObjectParser {
public:
    QCoro::Task<std::shared_ptr<const CodeObject>> parse(QString message, CodeSymbologies symbology) override;
};
