#pragma once

#include <QString>

// The browsers xdg-open hands a web link to when no app is set for the link's scheme: those
// $BROWSER names, or without it the ones xdg-open knows (the graphical ones only where there is a
// display).
class XdgOpenBrowsers {
public:
    // Whether one of them is installed, looked for on the PATH as xdg-open's shell would.
    // `browserVariable` is $BROWSER as xdg-open gets it.
    static bool anyInstalled(const QString& browserVariable, bool hasDisplay);
};
