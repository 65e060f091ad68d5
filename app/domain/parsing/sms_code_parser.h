#pragma once

#include "domain/parsing/code_object_parser.h"

// Recognises the SMS link form "sms:" + numbers separated by "," + "&body=" + the body.
// Implementations extend it with the other SMS and MMS forms.
class SmsCodeParser : public CodeObjectParser {
public:
    QCoro::Task<std::shared_ptr<const CodeObject>> parse(QString message, CodeSymbologies symbology) override;

protected:
    // The own link form alone; null when the text is not in it.
    std::shared_ptr<const CodeObject> parseBodyLink(const QString& message, CodeSymbologies symbology) const;
};
