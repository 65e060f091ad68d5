#pragma once

#include <QString>
#include <optional>

// The values of the LinkedIn form.
struct QrLinkedinFormModel {
    QString profileIdentifier;
    QString companyIdentifier;
    QString jobIdentifier;
    std::optional<QString> profileType;

    bool operator==(const QrLinkedinFormModel&) const = default;
};
