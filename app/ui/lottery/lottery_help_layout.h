#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>

// The help overlay's rules that are not looks: when it counts as small, its title's markup and
// where the dashes of the how-to-use table's connecting line go.
class LotteryHelpLayout : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE static bool isSmallScreen(double width) { return width <= 375; }
    // The catalog's title with its bold part drawn in the given colour.
    Q_INVOKABLE static QString titleMarkup(const QColor& emphasis);
    // The top of each dash (2 high, 3 apart) of a table this high: from 20 while short of the
    // height less 20.
    Q_INVOKABLE static QVariantList dashTops(double height);
};
