/*
 * Computes what a text input holds and trims pasted text to fit it. capacity adds the margin to
 * the limit; fit takes away what the input already keeps, cuts at a whole character and flattens
 * breaks. The clipboard helpers answer empty where no clipboard exists.
 */
#include "ui/widgets/text_entry.h"

#include "core/text/graphemes.h"
#include "domain/creation/forms/form_validators.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

#include <algorithm>

int TextEntry::capacity(int limit) {
    return (limit > 0 ? limit : defaultLimit) + margin;
}

QString TextEntry::fit(const QString& incoming, const QString& kept, int limit, bool oneValue) {
    // Clamped at zero, so a kept text already past capacity lets nothing more in. For example,
    // limit 50 gives capacity 150, and 140 code points kept leave room for 10.
    const qsizetype room = std::max<qsizetype>(0, capacity(limit) - FormValidators::textLength(kept));
    QString fitted = Graphemes::leftWithin(incoming, room);
    if (oneValue) {
        // "\r\n" is tried first, so a Windows line break becomes one space rather than two.
        static const QRegularExpression breaks(QStringLiteral("\\r\\n|[\\t\\n\\r\\x{2028}\\x{2029}]"));
        fitted.replace(breaks, QStringLiteral(" "));
    }
    return fitted;
}

QString TextEntry::clipboardText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

QString TextEntry::selectionText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard && clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString();
}

int TextEntry::characterStartBefore(const QString& text, int position) {
    return static_cast<int>(Graphemes::startBefore(text, position));
}
