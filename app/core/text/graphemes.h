#pragma once

#include <QString>
#include <QStringView>

// Text as the user sees it: grapheme clusters (a letter with its combining marks, an emoji
// sequence) rather than UTF-16 units.
namespace Graphemes {

qsizetype count(const QString& text);
// The first `clusters` grapheme clusters of the text; the whole text when it has no more.
QString left(const QString& text, qsizetype clusters);
// Replaces every grapheme cluster that is exactly `cluster`; a cluster that merely starts with it
// (the character with a combining mark) is kept.
QString replaceCluster(const QString& text, QStringView cluster, QStringView replacement);

}  // namespace Graphemes
