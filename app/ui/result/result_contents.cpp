/*
 * Chooses what the result screen shows for a view record from its dynamic type and its data
 * source, and names each choice as a string for QML.
 */
#include "ui/result/result_contents.h"

#include "ui/codes/view_bidimensional_code.h"
#include "ui/products/view_barcode.h"

#include <stdexcept>

namespace ResultContentsChoice {

ResultContents choose(const ViewCodeObject* view, CodeObjectDataSource dataSource) {
    // Two-dimensional records are checked first, and their source is ignored. A null pointer
    // matches neither cast and ends in the throw.
    if (dynamic_cast<const ViewBidimensionalCode*>(view))
        return ResultContents::qrCode;
    if (dynamic_cast<const ViewBarcode*>(view))
        return dataSource == CodeObjectDataSource::created ? ResultContents::createdBarcode
                                                           : ResultContents::productBarcode;
    throw std::invalid_argument("Unknown code object type");
}

QString toString(ResultContents contents) {
    switch (contents) {
    case ResultContents::qrCode:
        return QStringLiteral("qrCode");
    case ResultContents::createdBarcode:
        return QStringLiteral("createdBarcode");
    case ResultContents::productBarcode:
        return QStringLiteral("productBarcode");
    }
    // Reached only for a value outside the enum's listed cases.
    return {};
}

}  // namespace ResultContentsChoice
