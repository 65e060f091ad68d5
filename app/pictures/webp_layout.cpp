#include "pictures/webp_layout.h"

#include <QtEndian>

namespace {

// "RIFF" and the length of what follows it.
constexpr qsizetype chunkHeaderBytes = 8;

}  // namespace

std::optional<qint64> WebpLayout::fileEnd(const QByteArray& head) {
    if (head.size() < chunkHeaderBytes || !head.startsWith("RIFF"))
        return std::nullopt;
    return chunkHeaderBytes + qint64(qFromLittleEndian<quint32>(head.constData() + 4));
}
