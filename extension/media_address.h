#pragma once

#include <QUrl>

// Whether media may be downloaded from this address: https, or plain http to a loopback
// address (a local test server). Local files and other schemes are never read.
bool isAllowedMediaAddress(const QUrl& address);

// The scheme, host and port of an address: what may be logged of it. Paths and queries of
// signed media addresses carry tokens.
QString originOf(const QUrl& address);
