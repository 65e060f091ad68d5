/*
 * Groups two-dimensional code fields into card entries of one or two boxes and turns those entries
 * into nested lists for QML.
 */
#include "ui/result/result_box_rows.h"

#include "ui/codes/view_bidimensional_code_field.h"

namespace ResultBoxRows {

ResultBoxEntries pair(const std::vector<ViewBidimensionalCodeField>& fields) {
    ResultBoxEntries entries;
    for (size_t i = 0; i < fields.size(); ++i) {
        // Pairs greedily from the left: three half-width fields give one pair and then a lone
        // field, and a full-width field stands alone and splits its neighbours.
        if (i + 1 < fields.size() && !fields[i].fullWidth && !fields[i + 1].fullWidth) {
            entries.push_back({ResultBox::fromField(fields[i]), ResultBox::fromField(fields[i + 1])});
            // Skips the partner that was just placed.
            ++i;
        } else {
            entries.push_back({ResultBox::fromField(fields[i])});
        }
    }
    return entries;
}

QVariantList toVariant(const ResultBoxEntries& entries) {
    QVariantList list;
    for (const auto& entry : entries) {
        QVariantList rows;
        for (const auto& box : entry)
            rows.append(box.toVariant());
        list.append(QVariant(rows));
    }
    return list;
}

}  // namespace ResultBoxRows
