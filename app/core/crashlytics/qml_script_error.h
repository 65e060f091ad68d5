#pragma once

class QQmlError;

// Whether a QML engine's warning is an error of the app's own scripts (a TypeError, a
// ReferenceError, an Error thrown and not caught …), as against what the engine says of outside
// data, such as a picture it cannot show.
bool isQmlScriptError(const QQmlError& warning);
