#include "ui/result/ingredients_markup.h"

#include "core/text/bidi_controls.h"

#include <QRegularExpression>

namespace IngredientsMarkup {

namespace {

// Reordering controls show as code points, as in scanned text, before the text is escaped.
QString escaped(const QString& text) {
    return BidiControls::visible(text).toHtmlEscaped();
}

}  // namespace

QString toStyledText(const QString& ingredients) {
    static const QRegularExpression spanTag(QStringLiteral("<(/?)span(?:\\s[^<>]*)?>"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString styled;
    int depth = 0;
    qsizetype from = 0;
    for (auto tags = spanTag.globalMatch(ingredients); tags.hasNext();) {
        const auto tag = tags.next();
        styled += escaped(ingredients.mid(from, tag.capturedStart() - from));
        from = tag.capturedEnd();
        const bool closing = !tag.captured(1).isEmpty();
        // Nested spans stay in one bold run; a close without its open is dropped.
        if (!closing && depth++ == 0)
            styled += QStringLiteral("<b>");
        else if (closing && depth > 0 && --depth == 0)
            styled += QStringLiteral("</b>");
    }
    styled += escaped(ingredients.mid(from));
    if (depth > 0)
        styled += QStringLiteral("</b>");
    return styled;
}

}  // namespace IngredientsMarkup
