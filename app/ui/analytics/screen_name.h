#pragma once

#include <QString>

// The path of a router location, without its query or fragment.
QString locationPath(const QString& location);
