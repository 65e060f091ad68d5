#pragma once

#include "core/di/configure_dependencies.h"
#include "domain/codes/code_object_common.h"
#include "domain/parsing/code_object_message_factory.h"
#include "support/fake_http_server.h"
#include "support/scoped_configuration.h"
#include "support/wait_for.h"

namespace test {

// The container as the app builds it, for as long as a test runs. Its connectivity checker probes
// a local server that answers 503, so the app counts as offline, the short-link lookups never
// run and no scan reaches the internet.
class ScanningContainer {
public:
    ScanningContainer() {
        offlineProbe_.setHandler([](const RecordedRequest&) { return FakeResponse{503, {}, {}, {}, -1}; });
        configuration_.set(QStringLiteral("connectivity_probe_urls"), offlineProbe_.url().toString());
        ServiceLocator::instance().reset();
        test::waitFor(initServiceLocator(ServiceLocator::instance()));
    }
    ~ScanningContainer() { ServiceLocator::instance().reset(); }

    // The record the app makes of a decoded text.
    std::shared_ptr<const CodeObject> scan(const QString& message,
                                           CodeSymbologies symbology = CodeSymbologies::QR_CODE) const {
        return test::waitFor(ServiceLocator::instance().get<CodeObjectMessageFactory>()->execute(message, symbology));
    }

    // How often the app asked whether it is online.
    qsizetype connectivityProbes() const { return offlineProbe_.requests().size(); }

private:
    FakeHttpServer offlineProbe_;
    ScopedConfiguration configuration_;
};

// The common inputs of a record the app creates as a QR code.
inline CodeObjectCommon created() {
    return CodeObjectCommon{.id = Uuid::generate(), .encodingType = EncodingType::qr};
}

}  // namespace test
