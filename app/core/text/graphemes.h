#pragma once

#include <QString>
#include <QStringView>

// Text as the user sees it: grapheme clusters (a letter with its combining marks, an emoji
// sequence) rather than UTF-16 units.
namespace Graphemes {

qsizetype count(const QString& text);
// The first `clusters` grapheme clusters of the text; the whole text when it has no more.
QString left(const QString& text, qsizetype clusters);
// The longest start of the text made of whole clusters that holds at most `codePoints` code points.
QString leftWithin(const QString& text, qsizetype codePoints);
// Where the cluster that ends at `position` (a UTF-16 index) starts: the character drawn before a
// caret there; the position itself at the text's start.
qsizetype startBefore(const QString& text, qsizetype position);
// Replaces every grapheme cluster that is exactly `cluster`; a cluster that merely starts with it
// (the character with a combining mark) is kept.
QString replaceCluster(const QString& text, QStringView cluster, QStringView replacement);

}  // namespace Graphemes
