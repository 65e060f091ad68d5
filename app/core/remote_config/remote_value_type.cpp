/*
 * Reads remote values as truth values, whole numbers or texts. truthOf and wholeNumberOf give none
 * when a value cannot be read so, which readsAs turns into false and toBool and toInt into false
 * and 0.
 */
#include "core/remote_config/remote_value_type.h"

#include <optional>

namespace RemoteValueTypes {

namespace {

std::optional<bool> truthOf(const Value& value) {
    if (value.isBool())
        return value.toBool();
    // Only the numbers 0 and 1 read as truth values: 2 gives none, so readsAs is false and toBool
    // gives false.
    if (value.isInt() && (value.toInt() == 0 || value.toInt() == 1))
        return value.toInt() == 1;
    if (!value.isText())
        return std::nullopt;
    const QString text = value.toText().trimmed();
    // Trimmed and compared without case: " TRUE " reads as true, while "yes" gives none.
    if (text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

std::optional<qint64> wholeNumberOf(const Value& value) {
    if (value.isInt())
        return value.toInt();
    if (!value.isText())
        return std::nullopt;
    bool ok = false;
    // toLongLong sets ok false for fractions and for overflow: " 7 " gives 7 after trimming, "4.2"
    // gives none.
    const qint64 number = value.toText().trimmed().toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

}  // namespace

bool readsAs(const Value& value, RemoteValueType type) {
    switch (type) {
    case RemoteValueType::truth:
        return truthOf(value).has_value();
    case RemoteValueType::wholeNumber:
        return wholeNumberOf(value).has_value();
    case RemoteValueType::text:
        // Numbers and truth values never read as text, though a text may read as either of them.
        return value.isText();
    }
    return false;
}

QString name(RemoteValueType type) {
    switch (type) {
    case RemoteValueType::truth:
        return QStringLiteral("a truth value");
    case RemoteValueType::wholeNumber:
        return QStringLiteral("a whole number");
    case RemoteValueType::text:
        return QStringLiteral("a text");
    }
    return {};
}

bool toBool(const Value& value) {
    return truthOf(value).value_or(false);
}

qint64 toInt(const Value& value) {
    return wholeNumberOf(value).value_or(0);
}

QString toText(const Value& value) {
    return value.isText() ? value.toText() : QString();
}

}  // namespace RemoteValueTypes
