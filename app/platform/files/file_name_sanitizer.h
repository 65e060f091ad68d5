#pragma once

#include <QString>

// The one check of file names built from outside text (titles, scanned content): characters
// that no file name may hold and the bidirectional controls that would reorder one are removed,
// "." and ".." become empty, and the name is cut to at most 255 bytes of UTF-8 without splitting
// a character.
namespace FileNameSanitizer {

inline constexpr int maxBytes = 255;

QString sanitize(const QString& name);
// The base cut so that the base followed by the suffix fits in 255 bytes.
QString fit(const QString& base, const QString& suffix);

}  // namespace FileNameSanitizer
