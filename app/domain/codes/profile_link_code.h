#pragma once

#include "domain/codes/field_reader.h"
#include "domain/codes/url_based_code.h"

#include <QString>

#include <memory>
#include <optional>

// A link to a profile on a social service: one text field naming the profile. `Record` gives its
// service's `domain`, its flat-map `fieldKey`, its stored `typeName` and `payloadFor(profile)`,
// the payload built when none is given.
template <class Record>
class ProfileLinkCode : public CodeObjectType<Record, UrlBasedCode> {
public:
    static std::shared_ptr<const Record> fromFields(const CodeObjectCommon& common, const QString& message,
                                                    const ValueMap& fields) {
        return std::make_shared<Record>(common, FieldReader(fields).requiredText(Record::fieldKey), message);
    }

    ValueMap serializeFields() const override { return {{Record::fieldKey, profile_}}; }
    QString serializeCodeObjectDataType() const override { return Record::typeName; }
    QString title() const override { return this->customTitle().value_or(profile_); }

protected:
    ProfileLinkCode(const CodeObjectCommon& common, QString profile, const std::optional<QString>& message)
        : CodeObjectType<Record, UrlBasedCode>(common, message ? *message : Record::payloadFor(profile)),
          profile_(std::move(profile)) {}

    const QString& profile() const { return profile_; }

    // "https://", "www." when asked for, the service's domain, then the path.
    static QString webLink(const QString& path, bool withWww = true) {
        return QStringLiteral("https://") + (withWww ? QStringLiteral("www.") : QString()) + Record::domain + path;
    }

    ValueList contentProps() const override { return {profile_}; }

private:
    QString profile_;
};
