#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

// Reads the "NAME:value;" fields of DoCoMo-style texts (MECARD:, MATMSG:, MEBKM:, WIFI:). A ";"
// after an odd number of backslashes belongs to the value; the backslashes are taken away when the
// value is read. Names are matched whole, so "N" never matches inside "SOUND".
class DoCoMoFieldReader {
public:
    // `body` is the text after the form's prefix; the last field may lack its ";".
    explicit DoCoMoFieldReader(QStringView body);

    // The value of the first field with this name, also when it is empty; null when there is none.
    std::optional<QString> field(QStringView name) const;
    // The non-empty values of every field with this name, in order, trimmed when asked.
    QStringList values(QStringView name, bool trim = true) const;
    // The first of `values`; null when there is none.
    std::optional<QString> value(QStringView name, bool trim = true) const;

private:
    std::vector<std::pair<QString, QString>> fields_;
};
