/*
 * Holds the device's system and hardware texts and works out the major version once, at
 * construction.
 */
#include "domain/device/ios_info.h"

namespace {

int majorOf(const QString& version) {
    bool ok = false;
    // "17.2.1" gives 17; an empty or non-numeric first part, such as "beta", gives 0.
    const int major = version.section(QLatin1Char('.'), 0, 0).toInt(&ok);
    return ok ? major : 0;
}

}  // namespace

// majorOf reads the member systemVersion_, not the moved-from parameter; this depends on
// majorVersion_ being declared after it.
IOSInfo::IOSInfo(QString systemName, QString systemVersion, QString model, QString machine)
    : systemName_(std::move(systemName)),
      systemVersion_(std::move(systemVersion)),
      model_(std::move(model)),
      machine_(std::move(machine)),
      majorVersion_(majorOf(systemVersion_)) {}

QString IOSInfo::toString() const {
    return QStringLiteral("%1 %2, %3 %4").arg(systemName_, systemVersion_, model_, machine_);
}
