/*
 * Checks whether a URL may be fetched, and reduces a URL to its loggable origin.
 */
#include "media_address.h"

#include <QHostAddress>

bool isAllowedMediaAddress(const QUrl& address) {
    if (!address.isValid() || address.host().isEmpty())
        return false;
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    // A host name such as "localhost" gives a null address here, so only a literal loopback IP
    // allows plain http.
    const QHostAddress host(address.host());
    return scheme == QLatin1String("http") && !host.isNull() && host.isLoopback();
}

QString originOf(const QUrl& address) {
    // User information is removed as well, since it can hold a password.
    return address.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString();
}
