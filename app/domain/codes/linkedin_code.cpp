/*
 * Builds LinkedIn records from two fields: an identifier and a profile type. The type chooses both
 * the web path and the app prefix, and both fall back to the personal form. fromFields reads the
 * fields, the constructor derives the payload when no message is given, and serializeFields writes
 * the same keys back with the type stored by name.
 */
#include "domain/codes/linkedin_code.h"

#include "domain/codes/field_reader.h"

namespace {

const QString identifierKey = QStringLiteral("identifier");
const QString profileTypeKey = QStringLiteral("profileType");

// The personal case breaks to the final return, which also catches any value outside the three
// cases, so no path is ever empty.
QString webPath(LinkedinProfileType type) {
    switch (type) {
    case LinkedinProfileType::company:
        return QStringLiteral("/company/");
    case LinkedinProfileType::job:
        return QStringLiteral("/jobs/view/");
    case LinkedinProfileType::personal:
        break;
    }
    return QStringLiteral("/in/");
}

QString appPrefix(LinkedinProfileType type) {
    switch (type) {
    case LinkedinProfileType::company:
        return QStringLiteral("linkedin://company/");
    case LinkedinProfileType::job:
        return QStringLiteral("linkedin://job/");
    case LinkedinProfileType::personal:
        break;
    }
    return QStringLiteral("linkedin://in/");
}

QString webLink(LinkedinProfileType type, const QString& identifier) {
    return QStringLiteral("https://www.") + LinkedinCode::domain + webPath(type) + identifier;
}

}  // namespace

// A given message, even an empty one, wins over the built link. The built link uses the identifier
// untrimmed.
LinkedinCode::LinkedinCode(const CodeObjectCommon& common, Fields fields, std::optional<QString> message)
    : CodeObjectType(common, message ? *message : webLink(fields.profileType, fields.identifier)), fields_(std::move(fields)) {}

std::shared_ptr<const LinkedinCode> LinkedinCode::fromFields(const CodeObjectCommon& common, const QString& message,
                                                             const ValueMap& fields) {
    const FieldReader reader(fields);
    const QString identifier = reader.requiredText(identifierKey);
    // An unknown type name yields nullopt and becomes personal below. A missing or non-text type
    // still throws through requiredText.
    const auto type = LinkedinProfileTypes::fromString(reader.requiredText(profileTypeKey));
    return std::make_shared<LinkedinCode>(common, Fields{identifier, type.value_or(LinkedinProfileType::personal)},
                                          message);
}

ValueMap LinkedinCode::serializeFields() const {
    return {{identifierKey, fields_.identifier}, {profileTypeKey, LinkedinProfileTypes::toString(fields_.profileType)}};
}

QString LinkedinCode::serializeCodeObjectDataType() const { return QStringLiteral("linkedin"); }

QString LinkedinCode::title() const { return customTitle().value_or(fields_.identifier); }

// Trims the identifier, unlike the payload, so surrounding blanks never reach the opened page.
std::optional<QString> LinkedinCode::actionUrl() const { return webLink(fields_.profileType, fields_.identifier.trimmed()); }

std::optional<QString> LinkedinCode::urlSchema() const {
    return appPrefix(fields_.profileType) + fields_.identifier.trimmed();
}

ValueList LinkedinCode::contentProps() const {
    return {fields_.identifier, LinkedinProfileTypes::toString(fields_.profileType)};
}
