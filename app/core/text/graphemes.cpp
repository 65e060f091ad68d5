#include "core/text/graphemes.h"

#include <QTextBoundaryFinder>

namespace {

// Calls `visit` with each cluster of the text, in order.
template <class Visit>
void forEachCluster(const QString& text, Visit visit) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        visit(QStringView(text).sliced(start, end - start));
        start = end;
    }
}

}  // namespace

namespace Graphemes {

qsizetype count(const QString& text) {
    qsizetype clusters = 0;
    forEachCluster(text, [&](QStringView) { ++clusters; });
    return clusters;
}

QString replaceCluster(const QString& text, QStringView cluster, QStringView replacement) {
    if (!text.contains(cluster))
        return text;
    QString out;
    out.reserve(text.size());
    forEachCluster(text, [&](QStringView current) { out += current == cluster ? replacement : current; });
    return out;
}

}  // namespace Graphemes

namespace Graphemes {

QString left(const QString& text, qsizetype clusters) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype kept = 0; kept < clusters; ++kept) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            return text;
        end = next;
    }
    return text.left(end);
}

}  // namespace Graphemes
