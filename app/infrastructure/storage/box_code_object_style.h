#pragma once

#include "domain/codes/code_object_style.h"
#include "infrastructure/storage/box_adapter.h"

#include <QString>

#include <optional>

class BinaryReader;
class BinaryWriter;

// The stored colours of a record's image, as 32-bit ARGB values, with the style's two texts.
struct BoxCodeObjectStyle {
    quint32 foreground = CodeObjectStyle::defaultForeground;
    quint32 background = CodeObjectStyle::defaultBackground;
    std::optional<QString> firstText;
    std::optional<QString> secondText;

    static BoxCodeObjectStyle fromCodeObjectStyle(const CodeObjectStyle& style);
    CodeObjectStyle toCodeObjectStyle() const;

    void write(BinaryWriter& writer) const;
    // The colours read as any number, truncated to whole numbers.
    static BoxCodeObjectStyle read(BinaryReader& reader);
};

using BoxCodeObjectStyleAdapter = RecordBoxAdapter<BoxCodeObjectStyle, 75>;
