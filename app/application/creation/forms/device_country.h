#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The country a new phone number starts in: the region of the device's first preferred language.
class DeviceCountry {
public:
    // Language tags in the user's order, such as "en-GB".
    using PreferredLanguages = std::function<QStringList()>;

    explicit DeviceCountry(PreferredLanguages preferredLanguages);

    // An ISO 3166 two-letter code; "US" when the first language has no region or an unknown one.
    QString country() const;

    // The system's UI languages.
    static QStringList systemLanguages();

private:
    PreferredLanguages preferredLanguages_;
};
