#pragma once

#include "application/result/record_share_format.h"
#include "domain/codes/code_object_data_source.h"
#include "domain/codes/uuid.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// Exports one record through the share sheet; taken by the name of the records' store:
// "iOExportCompanion" or "inMemoryExportCompanion".
class RecordExportCompanion {
public:
    virtual ~RecordExportCompanion() = default;

    // Whether something was exported. The title names the content of CSV and text files.
    virtual QCoro::Task<bool> exportRecord(RecordShareFormat format, Uuid id, CodeObjectDataSource dataSource,
                                           std::optional<QString> title) = 0;
};
