#pragma once

#include "domain/parsing/vcard_code_parser.h"
#include "infrastructure/parsing/vcard/vcard_reader.h"

// Any text holding "begin:vcard" in any letter case; its first card becomes the record.
class DeviceContactsVCardCodeParser : public VCardCodeParser {
public:
    QCoro::Task<std::shared_ptr<const CodeObject>> parse(QString message, CodeSymbologies symbology) override;

private:
    VCardReader reader_;
};
