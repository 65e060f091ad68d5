/*
 * Tests how ServiceConfiguration reads services.json from the app config folder and which warnings
 * it gives. The fixture points HOME at a temporary folder, so the singleton reads a file the test
 * writes. reload() captures the warnings logged under the tivora.config category during one
 * reload. The destructor restores HOME and reloads, so later tests do not see values from the
 * temporary file.
 */
#include "core/config/service_configuration.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Points at the list of the reload in progress, and is null outside it.
QStringList* warnings = nullptr;

void collectWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Only warnings in the configuration's own category are kept; every other message is dropped
    // rather than passed on.
    if (type == QtWarningMsg && QByteArray(context.category) == "tivora.config")
        warnings->append(message);
}

// The configuration read with a home folder of its own; the real one comes back at the end.
class ServiceConfigurationTest : public ::testing::Test {
protected:
    ServiceConfigurationTest() {
        // Members are set up before this body runs, so previousHome already holds the real HOME.
        qputenv("HOME", home.path().toUtf8());
        EXPECT_TRUE(QDir().mkpath(folder()));
    }
    ~ServiceConfigurationTest() override {
        qputenv("HOME", previousHome);
        // Reloads after restoring HOME so the singleton no longer holds values from the temporary
        // file.
        configuration.reload();
    }

    QString folder() const { return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation); }
    QString file() const { return QDir(folder()).filePath(QStringLiteral("services.json")); }

    // The warnings of one reload.
    QStringList reload() {
        QStringList collected;
        warnings = &collected;
        const QtMessageHandler previousHandler = qInstallMessageHandler(collectWarning);
        configuration.reload();
        // Restores the previous handler and clears the pointer right after the reload, so no later
        // warning writes to the local list once it is gone.
        qInstallMessageHandler(previousHandler);
        warnings = nullptr;
        return collected;
    }

    ServiceConfiguration& configuration = ServiceConfiguration::instance();
    test::TempFolder home;
    const QByteArray previousHome = qgetenv("HOME");
};

TEST_F(ServiceConfigurationTest, AValueThatIsNotATextIsIgnoredWithAWarningNamingItsKey) {
    // Makes sure the file written below lands in the temporary home, not the real config folder.
    ASSERT_TRUE(folder().startsWith(home.path())) << folder().toStdString();
    QFile services(file());
    ASSERT_TRUE(services.open(QIODevice::WriteOnly));
    // One text value, one number and one list.
    services.write(R"({"website_url": "https://example.org", "functions_base_url": 443, "remote_config_url": ["a"]})");
    services.close();

    const QStringList collected = reload();

    // A text value is kept. A value of any other kind reads as an empty string and warns once,
    // naming its key and its kind.
    EXPECT_EQ(configuration.value(QStringLiteral("website_url")), QStringLiteral("https://example.org"));
    EXPECT_EQ(configuration.value(QStringLiteral("functions_base_url")), QString());
    ASSERT_EQ(collected.size(), 2) << collected.join(QLatin1Char('\n')).toStdString();
    const QString all = collected.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("functions_base_url")) && all.contains(QStringLiteral("a number")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("remote_config_url")) && all.contains(QStringLiteral("a list")))
        << all.toStdString();
}

TEST_F(ServiceConfigurationTest, AFileThatCannotBeReadIsNamedInAWarning) {
    // A socket exists yet cannot be opened for reading, even by root.
    QLocalServer socket;
    // Listening on an absolute path creates the socket file where services.json is looked for.
    ASSERT_TRUE(socket.listen(file())) << socket.errorString().toStdString();

    const QStringList collected = reload();
    ASSERT_EQ(collected.size(), 1) << collected.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(collected.first().contains(file())) << collected.first().toStdString();
}

TEST_F(ServiceConfigurationTest, AFileThatIsNoObjectOrTooLargeIsRefusedWithAWarningThatSaysWhy) {
    struct Case {
        const char* name;
        QByteArray contents;
        QString reason;
    };
    // Over the size, even a well-formed object is not read.
    QByteArray oversized = R"({"website_url": "https://example.org", "padding": ")";
    // The padding alone is maxFileBytes long, so the file is over the limit while still being a
    // valid object.
    oversized += QByteArray(ServiceConfiguration::maxFileBytes, 'x') + R"("})";
    // Each refused file leaves no values behind and gives one warning naming the file and the
    // reason. For the oversized file, the reason quotes the size limit.
    const Case cases[] = {
        {"a list", R"(["website_url", "https://example.org"])", QStringLiteral("it is a list")},
        {"a text", R"("https://example.org")", QStringLiteral("it is a text")},
        {"broken", R"({"website_url": )", QStringLiteral("unterminated object")},
        {"oversized", oversized, QStringLiteral("is over 1048576 bytes")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile services(file());
        // Truncating makes each case's file hold only its own contents.
        ASSERT_TRUE(services.open(QIODevice::WriteOnly | QIODevice::Truncate));
        services.write(c.contents);
        services.close();

        const QStringList collected = reload();

        EXPECT_EQ(configuration.value(QStringLiteral("website_url")), QString());
        ASSERT_EQ(collected.size(), 1) << collected.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(collected.first().contains(file())) << collected.first().toStdString();
        EXPECT_TRUE(collected.first().contains(c.reason)) << collected.first().toStdString();
    }
}

}  // namespace
