/*
 * Fills the device information from QSysInfo: product type, product version, readable product name
 * and processor architecture, in that order.
 */
#include "platform/device/desktop_device_info_reader.h"

#include <QSysInfo>

QCoro::Task<IOSInfo> DesktopDeviceInfoReader::read() {
    co_return IOSInfo(QSysInfo::productType(), QSysInfo::productVersion(), QSysInfo::prettyProductName(),
                      QSysInfo::currentCpuArchitecture());
}
