#pragma once

#include <QString>

#include <optional>

// One header cell of a prize or multiplier table: its heading and, in the multiplier tables, a
// second line.
struct PrizeTableHeading {
    QString heading;
    std::optional<QString> secondLine;

    bool operator==(const PrizeTableHeading&) const = default;
};
