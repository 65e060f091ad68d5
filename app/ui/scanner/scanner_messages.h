#pragma once

#include <QString>

// The English texts of the scanner's screens by message key, until the message catalogs take
// them over; every text of these screens is looked up here.
QString scannerMessage(const QString& key);
