/*
 * Writes a shell script into a temporary folder. The script first appends each of its arguments,
 * each ending in a NUL byte, to a log, then appends a record-separator byte and a NUL, and then
 * runs the given behaviour lines. The folder is put in front of PATH until the object is
 * destroyed. calls() reads the log back into one argument list per call. EmptyPath swaps the PATH
 * for an empty folder in the same way.
 */
#include "fakes/fake_command_line_tool.h"

#include <QFile>

namespace test {

namespace {

// Each argument ends with a NUL byte; each call ends with the record separator and a NUL byte.
const QByteArray callEnd = QByteArray("\x1e", 1);

}  // namespace

FakeCommandLineTool::FakeCommandLineTool(const QString& name, const QString& behaviour)
    : previousPath_(qgetenv("PATH")) {
    const QString log = folder_.filePath(QStringLiteral("calls.log"));
    QFile script(folder_.filePath(name));
    script.open(QIODevice::WriteOnly);
    // printf '%s\0' keeps spaces, newlines and empty arguments exact; the log path is
    // single-quoted inside the script.
    script.write(QStringLiteral("#!/bin/sh\n"
                                "for argument in \"$@\"; do printf '%s\\0' \"$argument\" >> '%1'; done\n"
                                "printf '\\036\\0' >> '%1'\n"
                                "%2\n")
                     .arg(log, behaviour)
                     .toUtf8());
    // Owner execute permission lets the shell run the script when it is found on PATH.
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    script.close();
    // Putting the folder first makes this script win over a real tool of the same name.
    qputenv("PATH", folder_.path().toUtf8() + ':' + previousPath_);
}

FakeCommandLineTool::~FakeCommandLineTool() {
    qputenv("PATH", previousPath_);
}

QList<QStringList> FakeCommandLineTool::calls() const {
    QFile log(folder_.filePath(QStringLiteral("calls.log")));
    // No log file means the tool was never called, so the list is empty.
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // Example: a call with arguments a and b logs a\0b\0\x1e\0, which splits into a, b, the
    // separator and an empty final field.
    QList<QByteArray> fields = log.readAll().split('\0');
    fields.removeLast();  // what follows the last NUL byte
    QList<QStringList> calls;
    QStringList current;
    for (const QByteArray& field : fields) {
        // A field equal to the separator closes the current call's argument list.
        if (field == callEnd) {
            calls << current;
            current.clear();
        } else {
            current << QString::fromUtf8(field);
        }
    }
    return calls;
}

EmptyPath::EmptyPath() : previousPath_(qgetenv("PATH")) {
    qputenv("PATH", folder_.path().toUtf8());
}

EmptyPath::~EmptyPath() {
    qputenv("PATH", previousPath_);
}

}  // namespace test
