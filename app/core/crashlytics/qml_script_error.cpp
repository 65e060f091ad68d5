#include "core/crashlytics/qml_script_error.h"

#include <QQmlError>
#include <QRegularExpression>

bool isQmlScriptError(const QQmlError& warning) {
    // The names of ECMAScript's error types, as the engine puts them before an uncaught error.
    static const QRegularExpression scriptError(QStringLiteral("^(Type|Reference|Syntax|Range|URI|Eval)?Error: "));
    return scriptError.match(warning.description()).hasMatch();
}
