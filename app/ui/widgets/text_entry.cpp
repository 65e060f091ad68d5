#include "ui/widgets/text_entry.h"

#include "core/text/graphemes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

#include <algorithm>

int TextEntry::capacity(int limit) {
    return (limit > 0 ? limit : defaultLimit) + margin;
}

int TextEntry::unitCapacity(int limit) {
    return 2 * capacity(limit);
}

QString TextEntry::fit(const QString& incoming, const QString& kept, int limit, bool singleLine) {
    const qsizetype keptPoints = kept.size() - std::count_if(kept.begin(), kept.end(), [](QChar unit) {
                                     return unit.isLowSurrogate();
                                 });
    QString fitted = Graphemes::leftWithin(incoming, std::max<qsizetype>(0, capacity(limit) - keptPoints));
    if (singleLine) {
        static const QRegularExpression breaks(QStringLiteral("\\r\\n|[\\t\\n\\r\\x{2028}\\x{2029}]"));
        fitted.replace(breaks, QStringLiteral(" "));
    }
    return fitted;
}

QString TextEntry::clipboardText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}
