#pragma once

#include "core/di/configure_dependencies.h"
#include "domain/parsing/code_object_message_factory.h"
#include "support/wait_for.h"

namespace test {

// The container as the app builds it, for as long as a test runs.
class ScanningContainer {
public:
    ScanningContainer() {
        ServiceLocator::instance().reset();
        test::waitFor(initServiceLocator(ServiceLocator::instance()));
    }
    ~ScanningContainer() { ServiceLocator::instance().reset(); }

    // The record the app makes of a decoded text.
    std::shared_ptr<const CodeObject> scan(const QString& message,
                                           CodeSymbologies symbology = CodeSymbologies::QR_CODE) const {
        return test::waitFor(ServiceLocator::instance().get<CodeObjectMessageFactory>()->execute(message, symbology));
    }
};

}  // namespace test
