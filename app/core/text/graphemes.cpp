/*
 * Splits text into extended grapheme clusters with ICU's character break iterator. One walking
 * helper hands each cluster to a callback, and counting, cutting, caret stepping and replacing are
 * all built on it. A callback that returns false ends the walk early. When ICU cannot give an
 * iterator, the walk falls back to code points, stepping over a surrogate pair as one unit. Every
 * function walks from the start of the text, so its cost grows with the length of the text before
 * the point it needs.
 */
#include "core/text/graphemes.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>

namespace {

// Calls `visit` with each extended grapheme cluster of the text, in order. ICU follows the
// current Unicode rules (regional-indicator pairs, emoji ZWJ sequences, modifiers), which Qt's
// own boundary finder does not fully know.
template <class Visit>
void forEachCluster(const QString& text, Visit visit) {
    // Empty text has no clusters, so ICU is never opened for it.
    if (text.isEmpty())
        return;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // The UText reads the QString's UTF-16 buffer without copying it, which is why it is closed on
    // every path before the text can go away.
    UText* utext = utext_openUChars(nullptr, reinterpret_cast<const UChar*>(text.utf16()), text.size(), &status);
    if (U_FAILURE(status) || !breaks) {
        utext_close(utext);
        for (qsizetype i = 0; i < text.size();) {
            // A high surrogate that is the last unit of the text is stepped over alone.
            const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            if (!visit(QStringView(text).sliced(i, units)))
                return;
            i += units;
        }
        return;
    }
    breaks->setText(utext, status);
    qsizetype start = 0;
    // next() yields each boundary after the one at 0, so every [start, end) range is one cluster;
    // DONE follows the last boundary.
    for (int32_t end = breaks->next(); end != icu::BreakIterator::DONE; end = breaks->next()) {
        if (!visit(QStringView(text).sliced(start, end - start)))
            break;
        start = end;
    }
    utext_close(utext);
}

}  // namespace

namespace Graphemes {

qsizetype count(const QString& text) {
    qsizetype clusters = 0;
    forEachCluster(text, [&](QStringView) {
        ++clusters;
        return true;
    });
    return clusters;
}

QString left(const QString& text, qsizetype clusters) {
    qsizetype kept = 0;
    qsizetype end = 0;
    forEachCluster(text, [&](QStringView cluster) {
        // Stops before the cluster that would exceed the count, so a count of 0 gives the empty
        // text.
        if (kept == clusters)
            return false;
        ++kept;
        end += cluster.size();
        return true;
    });
    return text.left(end);
}

QString leftWithin(const QString& text, qsizetype codePoints) {
    qsizetype room = codePoints;
    qsizetype end = 0;
    forEachCluster(text, [&](QStringView cluster) {
        qsizetype points = cluster.size();
        // Counts code points by letting each high-low surrogate pair count once; for example, a
        // flag made of two regional indicators is 4 units and 2 code points.
        for (qsizetype i = 1; i < cluster.size(); ++i)
            points -= cluster[i - 1].isHighSurrogate() && cluster[i].isLowSurrogate() ? 1 : 0;
        if (points > room)
            return false;
        room -= points;
        end += cluster.size();
        return true;
    });
    return text.left(end);
}

qsizetype startBefore(const QString& text, qsizetype position) {
    const qsizetype end = std::clamp<qsizetype>(position, 0, text.size());
    qsizetype start = 0;
    forEachCluster(text.left(end), [&](QStringView cluster) {
        // Only the text up to `end` is walked, so the cluster that reaches `end` is the last one,
        // and its start is the answer. For "e" followed by U+0301 and a position of 2, the first
        // cluster has size 2, so the result is 0.
        if (start + cluster.size() >= end)
            return false;
        start += cluster.size();
        return true;
    });
    return start;
}

QString replaceCluster(const QString& text, QStringView cluster, QStringView replacement) {
    // When the cluster's units appear nowhere in the text, the text is returned without opening
    // ICU.
    if (!text.contains(cluster))
        return text;
    QString out;
    out.reserve(text.size());
    forEachCluster(text, [&](QStringView current) {
        // Compares whole clusters, so "e" does not match "e" followed by U+0301.
        out += current == cluster ? replacement : current;
        return true;
    });
    return out;
}

}  // namespace Graphemes
