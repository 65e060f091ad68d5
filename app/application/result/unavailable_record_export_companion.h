#pragma once

#include "application/result/record_export_companion.h"

// Stands in while the app has no export service: nothing is exported.
class UnavailableRecordExportCompanion : public RecordExportCompanion {
public:
    QCoro::Task<bool> exportRecord(RecordShareFormat, Uuid, CodeObjectDataSource, std::optional<QString>) override {
        co_return false;
    }
};
