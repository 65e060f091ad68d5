#pragma once

#include <QString>

// A random identifier that an analytics service knows this installation by, kept in a file of
// its own in the app's data folder, readable by the user only; made on first use.
class StoredIdentifier {
public:
    static QString read(const QString& fileName);
};
