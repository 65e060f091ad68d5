#pragma once

#include <QList>
#include <QString>

#include <optional>

// One played line: the main numbers in the order read or typed (an absent entry is an empty
// field) and the special ball.
class LotteryTicketRow {
public:
    LotteryTicketRow() = default;
    LotteryTicketRow(QList<std::optional<int>> numbers, std::optional<int> complementary)
        : numbers_(std::move(numbers)), complementary_(complementary) {}

    const QList<std::optional<int>>& numbers() const { return numbers_; }
    std::optional<int> complementary() const { return complementary_; }

    // Five present numbers and a special ball.
    bool isValid() const;
    int presentNumberCount() const;

    // "Numbers: [5, 12, null], Complementary: 8".
    QString toString() const;

    bool operator==(const LotteryTicketRow& other) const = default;

private:
    QList<std::optional<int>> numbers_;
    std::optional<int> complementary_;
};
