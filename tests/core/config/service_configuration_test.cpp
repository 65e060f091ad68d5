#include "core/config/service_configuration.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QStringList* warnings = nullptr;

void collectWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && QByteArray(context.category) == "tivora.config")
        warnings->append(message);
}

TEST(ServiceConfigurationTest, AValueThatIsNotATextIsIgnoredWithAWarningNamingItsKey) {
    ServiceConfiguration& configuration = ServiceConfiguration::instance();
    test::TempFolder home;
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    ASSERT_TRUE(folder.startsWith(home.path())) << folder.toStdString();
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(QDir(folder).filePath(QStringLiteral("services.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"website_url": "https://example.org", "functions_base_url": 443, "remote_config_url": ["a"]})");
    file.close();

    QStringList collected;
    warnings = &collected;
    const QtMessageHandler previousHandler = qInstallMessageHandler(collectWarning);
    configuration.reload();
    qInstallMessageHandler(previousHandler);
    warnings = nullptr;

    EXPECT_EQ(configuration.value(QStringLiteral("website_url")), QStringLiteral("https://example.org"));
    EXPECT_EQ(configuration.value(QStringLiteral("functions_base_url")), QString());
    ASSERT_EQ(collected.size(), 2) << collected.join(QLatin1Char('\n')).toStdString();
    const QString all = collected.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("functions_base_url")) && all.contains(QStringLiteral("a number")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("remote_config_url")) && all.contains(QStringLiteral("a list")))
        << all.toStdString();

    qputenv("HOME", previousHome);
    configuration.reload();
}

}  // namespace
