/*
 * A fixed table that maps enumeration members to their stored names, searched linearly in both
 * directions.
 */
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>

// The stored names of an enumeration's members, in declaration order.
template <class E, std::size_t N>
struct EnumNames {
    std::array<std::pair<E, const char*>, N> entries;

    QString name(E member) const {
        for (const auto& [value, text] : entries) {
            if (value == member)
                return QString::fromLatin1(text);
        }
        // Empty text for a member missing from the table.
        return {};
    }

    std::optional<E> parse(QStringView text) const {
        for (const auto& [value, name] : entries) {
            if (text == QLatin1String(name))
                return value;
        }
        // The match is exact and case-sensitive, and unknown text gives nothing.
        return std::nullopt;
    }
};
