#pragma once

#include "domain/parsing/sms_code_parser.h"
#include "infrastructure/parsing/result/sms_mms_result_parser.h"
#include "infrastructure/parsing/result/smsto_mmsto_result_parser.h"

// The own "sms:…&body=" form first, then "sms:"/"mms:" links and then "SMSTO:"/"MMSTO:" forms.
class ZxingSmsCodeParser : public SmsCodeParser {
public:
    QCoro::Task<std::shared_ptr<const CodeObject>> parse(QString message, CodeSymbologies symbology) override;

private:
    SmsMmsResultParser smsMmsParser_;
    SmstoMmstoResultParser smstoMmstoParser_;
};
