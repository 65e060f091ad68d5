#pragma once

#include <QByteArray>
#include <QVariant>

// The platform's standard binary message codec, with one type of ours: an InitRequest under tag
// 129. Values are null, bool, whole numbers (always written as 64-bit), decimals, text, lists and
// text-keyed maps.
class StandardMessageCodec {
public:
    static constexpr quint8 initRequestTag = 129;

    // Throws std::invalid_argument for a value of another type.
    static QByteArray encode(const QVariant& value);
    // Throws std::invalid_argument for bytes that are not one whole encoded value.
    static QVariant decode(const QByteArray& bytes);
};
