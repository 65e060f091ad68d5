/*
 * Checks that TransportFunctionsService chooses a transport for each call by reading rest_base_url
 * from the app config. A blank or whitespace-only base sends the call to the first transport,
 * called "callable" here. Any other base sends it to the second, called "rest".
 */
#include "fakes/fake_app_config.h"
#include "infrastructure/backend/transport_functions_service.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

// Answers with its own name, so the test sees which transport served.
class NamedTransport : public FunctionService {
public:
    explicit NamedTransport(QString name) : name_(std::move(name)) {}
    QCoro::Task<Value> callFunction(RemoteFunction, ValueMap) override { co_return Value(name_); }
    bool isConfigured() override { return true; }

private:
    QString name_;
};

// The cases return to an empty base after a non-blank one, which shows the choice does not stick
// and the config is read again on every call.
TEST(TransportFunctionsServiceTest, ChoosesRestOnlyWhenTheBaseAddressIsNotBlank) {
    auto config = std::make_shared<test::FakeAppConfig>();
    TransportFunctionsService service(std::make_shared<NamedTransport>("callable"),
                                      std::make_shared<NamedTransport>("rest"), config);
    const QList<std::pair<QString, QString>> cases{
        {"", "callable"}, {"   ", "callable"}, {"https://api.example.test/", "rest"}, {"", "callable"}};
    for (const auto& [base, transport] : cases) {
        config->values.insert(QStringLiteral("rest_base_url"), base);
        EXPECT_EQ(test::waitFor(service.callFunction(RemoteFunction::saveQrInfoV2, {})), Value(transport))
            << base.toStdString();
    }
}

}  // namespace
