#pragma once

#include "application/result/record_options_sheet.h"

// Stands in while the app has no options sheet: it opens nothing.
class UnavailableRecordOptionsSheet : public RecordOptionsSheet {
public:
    void show(Request) override {}
};
