#pragma once

#include "domain/parsing/wifi_code_parser.h"
#include "infrastructure/parsing/result/wifi_result_parser.h"

// "WIFI:" network descriptions; a network without encryption gets the empty encryption.
class ZxingWifiCodeParser : public WifiCodeParser {
public:
    QCoro::Task<std::shared_ptr<const CodeObject>> parse(QString message, CodeSymbologies symbology) override;

private:
    WifiResultParser wifiParser_;
};
