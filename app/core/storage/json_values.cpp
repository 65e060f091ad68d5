/*
 * Converts between QJsonValue and the app's Value in both directions, recursing through arrays and
 * lists, and objects and maps, so that nested containers convert in one call. valueFromJson uses
 * the variant type that Qt reports for a number to decide between an integer and a decimal.
 * valueToJson rejects a date-time by throwing std::invalid_argument, and valueToJsonText passes
 * that exception on because it calls valueToJson for every leaf. valueToJsonText writes the
 * brackets, commas and colons of containers itself, so the output follows the order in which Value
 * hands out map entries, and leaves only the leaves to Qt's writer.
 */
#include "core/storage/json_values.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

#include <stdexcept>

Value valueFromJson(const QJsonValue& json) {
    switch (json.type()) {
    case QJsonValue::Bool:
        return json.toBool();
    case QJsonValue::Double:
        // A number that Qt holds as a qint64 comes back as an integer Value, so 3 stays 3; any
        // other number, such as 3.5, comes back as a double.
        if (json.toVariant().typeId() == QMetaType::LongLong)
            return json.toInteger();
        return json.toDouble();
    case QJsonValue::String:
        return json.toString();
    case QJsonValue::Array: {
        ValueList list;
        for (const QJsonValue& item : json.toArray())
            list.push_back(valueFromJson(item));
        return list;
    }
    case QJsonValue::Object: {
        ValueMap map;
        const QJsonObject object = json.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), valueFromJson(it.value()));
        return map;
    }
    // Null and Undefined leave the switch and return the default-constructed Value below.
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

QJsonValue valueToJson(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::null:
        return QJsonValue::Null;
    case Value::Kind::boolean:
        return value.toBool();
    case Value::Kind::integer:
        return value.toInt();
    case Value::Kind::decimal:
        return value.toDouble();
    case Value::Kind::text:
        return value.toText();
    case Value::Kind::dateTime:
        // The throw unwinds out of any enclosing list or map, so a container holding a date-time
        // at any depth gives no partial result.
        throw std::invalid_argument("a date-time is not a JSON value: store it as text or milliseconds");
    case Value::Kind::list: {
        QJsonArray array;
        for (const Value& item : value.toList())
            array.append(valueToJson(item));
        return array;
    }
    case Value::Kind::map: {
        QJsonObject object;
        for (const auto& [key, item] : value.toMap())
            object.insert(key, valueToJson(item));
        return object;
    }
    }
    // The switch names every Kind, so this is reached only with a value outside them.
    return QJsonValue::Null;
}

QByteArray valueToJsonText(const Value& value) {
    if (value.kind() == Value::Kind::map) {
        QByteArray text("{");
        for (const auto& [key, item] : value.toMap()) {
            // A size above one means an item already follows the opening brace, so a comma goes
            // before every item except the first.
            if (text.size() > 1)
                text += ',';
            // The key goes through Value(key) so that it gets Qt's string quoting and escaping,
            // for example a quote inside a key comes out as \".
            text += valueToJsonText(Value(key)) + ':' + valueToJsonText(item);
        }
        return text + '}';
    }
    if (value.kind() == Value::Kind::list) {
        QByteArray text("[");
        for (const Value& item : value.toList()) {
            if (text.size() > 1)
                text += ',';
            text += valueToJsonText(item);
        }
        return text + ']';
    }
    // A leaf, written by Qt inside a one-element array that is then taken off.
    const QByteArray wrapped = QJsonDocument(QJsonArray{valueToJson(value)}).toJson(QJsonDocument::Compact);
    // Removes the first and last bytes of the wrapped text, for example [1.5] becomes 1.5.
    return wrapped.mid(1, wrapped.size() - 2);
}
