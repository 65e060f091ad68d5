#include "platform/links/xdg_open_browsers.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

namespace {

const QString xdgOpen = QStringLiteral("xdg-open");

// xdg-open takes itself out of $BROWSER, so as not to call itself, in these cases only.
QString withoutXdgOpen(QString browsers) {
    if (browsers == xdgOpen)
        return {};
    if (browsers.endsWith(QLatin1Char(':') + xdgOpen) || browsers.startsWith(xdgOpen + QLatin1Char(':'))) {
        browsers.remove(QLatin1Char(':') + xdgOpen);
        browsers.remove(xdgOpen + QLatin1Char(':'));
    }
    return browsers;
}

// An entry of $BROWSER is a command line that xdg-open splits at blanks; its first word runs.
bool runs(const QString& entry) {
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\n]+"));
    const QStringList words = entry.split(blanks, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return false;
    const QString& command = words.first();
    // xdg-open named again would only come back to the same list.
    if (QFileInfo(command).fileName() == xdgOpen)
        return false;
    if (command.contains(QLatin1Char('/'))) {
        const QFileInfo file(command);
        return file.isFile() && file.isExecutable();
    }
    return !QStandardPaths::findExecutable(command).isEmpty();
}

}  // namespace

bool XdgOpenBrowsers::anyInstalled(const QString& browserVariable, bool hasDisplay) {
    QString browsers = withoutXdgOpen(browserVariable);
    if (browsers.isEmpty()) {
        browsers = QStringLiteral("www-browser:links2:elinks:links:lynx:w3m");
        if (hasDisplay)
            browsers.prepend(QStringLiteral("x-www-browser:firefox:iceweasel:seamonkey:mozilla:epiphany:konqueror:"
                                            "chromium:chromium-browser:google-chrome:"));
    }
    const QStringList entries = browsers.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return std::any_of(entries.cbegin(), entries.cend(), runs);
}
