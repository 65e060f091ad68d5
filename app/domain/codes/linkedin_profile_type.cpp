/*
 * Maps each LinkedIn profile type to its stored name and back through one shared table. Parsing a
 * name that is not in the table yields no value.
 */
#include "domain/codes/linkedin_profile_type.h"

#include "core/values/enum_names.h"

namespace {

using T = LinkedinProfileType;
// Adding a member to the enum requires a new entry here and a larger count, or that member gets no
// name.
constexpr EnumNames<T, 3> names{{{{T::personal, "personal"}, {T::company, "company"}, {T::job, "job"}}}};

}  // namespace

namespace LinkedinProfileTypes {

QString toString(LinkedinProfileType type) { return names.name(type); }
std::optional<LinkedinProfileType> fromString(QStringView name) { return names.parse(name); }

}  // namespace LinkedinProfileTypes
