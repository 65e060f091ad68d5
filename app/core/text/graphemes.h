#pragma once

#include <QString>
#include <QStringView>

// Text as the user sees it: grapheme clusters (a letter with its combining marks, an emoji
// sequence) rather than UTF-16 units.
namespace Graphemes {

qsizetype count(const QString& text);
// Replaces every grapheme cluster that is exactly `cluster`; a cluster that merely starts with it
// (the character with a combining mark) is kept.
QString replaceCluster(const QString& text, QStringView cluster, QStringView replacement);

}  // namespace Graphemes
