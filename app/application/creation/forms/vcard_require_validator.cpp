#include "application/creation/forms/vcard_require_validator.h"

// Lists fifteen control names, and the form needs at least one of them to hold a value. Every one
// of these names must exist in the group, because the base validator looks each of them up with
// control(), which throws on a missing name.
VCardRequireValidator::VCardRequireValidator()
    : RequiresOneOfGroupValidator({QStringLiteral("name"), QStringLiteral("lastName"), QStringLiteral("nickname"),
                                   QStringLiteral("phoneNumber"), QStringLiteral("email"), QStringLiteral("address"),
                                   QStringLiteral("zipCode"), QStringLiteral("city"), QStringLiteral("stateName"),
                                   QStringLiteral("country"), QStringLiteral("url"), QStringLiteral("org"),
                                   QStringLiteral("jobTitle"), QStringLiteral("note"), QStringLiteral("birthday")}) {}
