#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The numbers of the product sections, in the formatter's locale (the app's current one unless
// given): nutrient quantities, prices with the symbol the offer names, discounts and ratings.
class ProductNumberFormat {
public:
    explicit ProductNumberFormat(QString localeName = {});

    // "0.0g" for nothing at all, else "##0.0#" followed by "g": 1.234 gives "1.23g".
    QString quantity(double grams) const;
    // The locale's currency pattern with the given symbol, whose reordering controls show as code
    // points. Without a symbol the number alone in the same pattern, so an unknown currency never
    // reads as the locale's own.
    QString price(double amount, const std::optional<QString>& symbol) const;
    // "-12%".
    static QString discount(qint64 percent);
    // No decimals for a whole number, held within the whole numbers; one otherwise: "4", "4.5".
    static QString rating(double rating);
    // Five star glyph names: full, half or empty, from the rating rounded to halves.
    static QStringList stars(double rating);

private:
    QString localeName_;
};
