/*
 * Maps each of the eight symbology members to its name and back through one EnumNames table. The
 * names keep the enum's upper-case spelling with underscores; for example, DATA_MATRIX is stored
 * as "DATA_MATRIX".
 */
#include "domain/codes/code_symbologies.h"

#include "core/values/enum_names.h"

namespace {

using S = CodeSymbologies;
constexpr EnumNames<S, 8> names{{{{S::QR_CODE, "QR_CODE"},
                                  {S::EAN_8, "EAN_8"},
                                  {S::EAN_13, "EAN_13"},
                                  {S::UPCA, "UPCA"},
                                  {S::UPCE, "UPCE"},
                                  {S::DATA_MATRIX, "DATA_MATRIX"},
                                  {S::AZTEC, "AZTEC"},
                                  {S::UNKNOWN, "UNKNOWN"}}}};

}  // namespace

namespace CodeSymbologiesNames {
QString toString(CodeSymbologies symbology) { return names.name(symbology); }
std::optional<CodeSymbologies> fromString(QStringView name) { return names.parse(name); }
}  // namespace CodeSymbologiesNames
