#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Reads "tel:" and "TEL:" links: the number is what follows, up to a "?".
class TelResultParser {
public:
    std::optional<QString> parse(QStringView text) const;
};
