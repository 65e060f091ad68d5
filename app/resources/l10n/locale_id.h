#pragma once

#include <QString>

#include <optional>

// A locale as the platform names it: a language, an optional script and an optional country.
// A country that is present but empty is not the same as an absent one (see `name`).
struct LocaleId {
    QString language;
    QString script;
    std::optional<QString> country;

    // The name under which the locale's catalog is registered: the language alone when the
    // country is present but empty, else language, script and country joined by "_"
    // ("en_US", "zh_Hans").
    QString name() const;

    bool operator==(const LocaleId&) const = default;
};
