/*
 * Helpers for the help overlay: they colour the bold span of the localized title and compute the
 * dash positions of the table's connecting line from its height.
 */
#include "ui/lottery/lottery_help_layout.h"

#include "resources/l10n/s.h"

QString LotteryHelpLayout::titleMarkup(const QColor& emphasis) {
    QString title = S::current()->instructionsLotteryTitle();
    // Each <b> gains a font tag with the colour's #rrggbb name, and each </b> closes that tag
    // first, so the tags stay nested.
    title.replace(QStringLiteral("<b>"), QStringLiteral("<b><font color=\"%1\">").arg(emphasis.name()));
    title.replace(QStringLiteral("</b>"), QStringLiteral("</font></b>"));
    return title;
}

QVariantList LotteryHelpLayout::dashTops(double height) {
    constexpr double dashLength = 2;
    constexpr double dashGap = 3;
    QVariantList tops;
    // For a height of 60 the tops are 20, 25, 30 and 35, since y must stay below 40.
    for (double y = 20; y < height - 20; y += dashLength + dashGap)
        tops.append(y);
    return tops;
}
