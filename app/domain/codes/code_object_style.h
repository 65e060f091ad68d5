/*
 * Declares the style value: two colours, defaulting to opaque black on opaque white, and two
 * optional texts. Equality compares all four fields, and props lists the same four for the
 * record's property list.
 */
#pragma once

#include "core/values/value.h"

#include <QString>

#include <optional>

// The colours of a record's image, as 32-bit ARGB values, with two free texts kept alongside.
class CodeObjectStyle {
public:
    // The alpha channel is the top byte, so 0xFF000000 is opaque black and 0xFFFFFFFF is opaque
    // white.
    static constexpr quint32 defaultForeground = 0xFF000000;
    static constexpr quint32 defaultBackground = 0xFFFFFFFF;

    CodeObjectStyle() = default;
    CodeObjectStyle(quint32 foregroundColor, quint32 backgroundColor, std::optional<QString> firstText = std::nullopt,
                    std::optional<QString> secondText = std::nullopt);

    quint32 foregroundColor() const { return foregroundColor_; }
    quint32 backgroundColor() const { return backgroundColor_; }
    const std::optional<QString>& firstText() const { return firstText_; }
    const std::optional<QString>& secondText() const { return secondText_; }

    CodeObjectStyle copyWith(std::optional<quint32> foregroundColor = std::nullopt,
                             std::optional<quint32> backgroundColor = std::nullopt) const;

    ValueList props() const;
    bool operator==(const CodeObjectStyle& other) const = default;

private:
    quint32 foregroundColor_ = defaultForeground;
    quint32 backgroundColor_ = defaultBackground;
    std::optional<QString> firstText_;
    std::optional<QString> secondText_;
};
