/*
 * Keeps the game chosen on the prizes-and-odds screen and derives both tables from it. The four
 * table getters each call header() or rows() with a flag that picks the prize or the multiplier
 * table. Every table property and game notify through gameChanged, so one change of game_ makes
 * QML reread all of them. Of the shown members, only chooseGame() takes a new game from QML;
 * back() is the screen's other action.
 */
#pragma once

#include "domain/lottery/lottery_ticket_type.h"

#include <QObject>
#include <QVariantList>

// The prizes-and-odds screen in C++: the game shown (Mega Millions at start) and its two tables.
class LotteryPrizesOddsViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList games READ games CONSTANT)
    Q_PROPERTY(int game READ game NOTIFY gameChanged)
    Q_PROPERTY(QVariantList prizeHeader READ prizeHeader NOTIFY gameChanged)
    Q_PROPERTY(QVariantList prizeRows READ prizeRows NOTIFY gameChanged)
    Q_PROPERTY(QString prizeFootnote READ prizeFootnote NOTIFY gameChanged)
    Q_PROPERTY(QString multiplierTitle READ multiplierTitle NOTIFY gameChanged)
    Q_PROPERTY(QVariantList multiplierHeader READ multiplierHeader NOTIFY gameChanged)
    Q_PROPERTY(QVariantList multiplierRows READ multiplierRows NOTIFY gameChanged)
    Q_PROPERTY(QString multiplierFootnote READ multiplierFootnote NOTIFY gameChanged)

public:
    using QObject::QObject;

    // { value, label, icon } per game, in enumeration order.
    QVariantList games() const;
    // QML sees the game as its index in the enumeration, not as the enum value itself.
    int game() const { return LotteryTicketTypes::index(game_); }
    QVariantList prizeHeader() const { return header(false); }
    QVariantList prizeRows() const { return rows(false); }
    QString prizeFootnote() const;
    QString multiplierTitle() const;
    QVariantList multiplierHeader() const { return header(true); }
    QVariantList multiplierRows() const { return rows(true); }
    QString multiplierFootnote() const;

    Q_INVOKABLE void chooseGame(int value);
    Q_INVOKABLE void back();

Q_SIGNALS:
    void gameChanged();

private:
    // One builder for each kind of table: false builds the prize table and true the multiplier
    // table, and this flag is the only difference between the getters above.
    QVariantList header(bool multipliers) const;
    QVariantList rows(bool multipliers) const;

    // The single state that every property is derived from.
    LotteryTicketType game_ = LotteryTicketType::megamillions;
};
