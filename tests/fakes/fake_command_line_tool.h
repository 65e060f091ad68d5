#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace test {

// A stand-in for a command-line tool, put first on the PATH while it lives. Every call records
// its argument list exactly; then the given shell lines run (to print an answer, exit with a
// code, or sleep). The previous PATH comes back when it is destroyed.
class FakeCommandLineTool {
public:
    explicit FakeCommandLineTool(const QString& name, const QString& behaviour = {});
    ~FakeCommandLineTool();

    QList<QStringList> calls() const;

private:
    QTemporaryDir folder_;
    QByteArray previousPath_;
};

// Leaves only an empty folder on the PATH while it lives, so no tool is found.
class EmptyPath {
public:
    EmptyPath();
    ~EmptyPath();

private:
    QTemporaryDir folder_;
    QByteArray previousPath_;
};

}  // namespace test
