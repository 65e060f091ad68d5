#include "ui/result/ingredients_markup.h"

#include <QRegularExpression>

namespace IngredientsMarkup {

QString toStyledText(const QString& ingredients) {
    static const QRegularExpression spanTag(QStringLiteral("<(/?)span(?:\\s[^<>]*)?>"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString styled;
    int depth = 0;
    qsizetype from = 0;
    for (auto tags = spanTag.globalMatch(ingredients); tags.hasNext();) {
        const auto tag = tags.next();
        styled += ingredients.mid(from, tag.capturedStart() - from).toHtmlEscaped();
        from = tag.capturedEnd();
        const bool closing = !tag.captured(1).isEmpty();
        // Nested spans stay in one bold run; a close without its open is dropped.
        if (!closing && depth++ == 0)
            styled += QStringLiteral("<b>");
        else if (closing && depth > 0 && --depth == 0)
            styled += QStringLiteral("</b>");
    }
    styled += ingredients.mid(from).toHtmlEscaped();
    if (depth > 0)
        styled += QStringLiteral("</b>");
    return styled;
}

}  // namespace IngredientsMarkup
