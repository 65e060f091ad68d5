#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace test {

// A fresh folder for one test, removed with everything in it when the test ends.
class TempFolder {
public:
    TempFolder() : dir_(QDir::tempPath() + QStringLiteral("/tivora-test-XXXXXX")) {}

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

}  // namespace test
