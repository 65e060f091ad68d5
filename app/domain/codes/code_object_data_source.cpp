/*
 * Maps each of the five data-source members to its stored name and back through one EnumNames
 * table. The names are spelled exactly as the enum members.
 */
#include "domain/codes/code_object_data_source.h"

#include "core/values/enum_names.h"

namespace {

using D = CodeObjectDataSource;
constexpr EnumNames<D, 5> names{{{{D::scanned, "scanned"},
                                  {D::created, "created"},
                                  {D::memory, "memory"},
                                  {D::settings, "settings"},
                                  {D::creationForm, "creationForm"}}}};

}  // namespace

namespace CodeObjectDataSources {
QString toString(CodeObjectDataSource source) { return names.name(source); }
std::optional<CodeObjectDataSource> fromString(QStringView name) { return names.parse(name); }
}  // namespace CodeObjectDataSources
