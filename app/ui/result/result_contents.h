#pragma once

#include "domain/codes/code_object_data_source.h"

#include <QString>

class ViewCodeObject;

// Which contents the result screen shows for a view record.
enum class ResultContents { qrCode, createdBarcode, productBarcode };

namespace ResultContentsChoice {
// Two-dimensional records of any source, created barcodes, other barcodes; throws
// std::invalid_argument "Unknown code object type" for anything else.
ResultContents choose(const ViewCodeObject* view, CodeObjectDataSource dataSource);
QString toString(ResultContents contents);
}  // namespace ResultContentsChoice
