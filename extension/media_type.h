#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// The media a notification may carry, named by the type that the notification gives as the
// file's extension. Types are compared without case.
enum class MediaKind { image, audio, video };

std::optional<MediaKind> mediaKindOf(const QString& type);

// The largest body downloaded for a kind of media.
qint64 sizeCapOf(MediaKind kind);

// How many of a file's first bytes `startsAsType` needs.
constexpr qsizetype mediaSignatureLength = 16;

// Whether a file's first bytes carry the signature of the type's format.
bool startsAsType(const QString& type, QByteArrayView head);
