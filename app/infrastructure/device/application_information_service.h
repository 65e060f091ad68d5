#pragma once

#include <QCoro/QCoroTask>

#include <memory>

// Reads the installed application's package information once while the container is set up.
// Those who need the version read the package information themselves.
class ApplicationInformationService {
public:
    static QCoro::Task<std::shared_ptr<ApplicationInformationService>> create();
};
