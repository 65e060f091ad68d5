/*
 * Tests how CoreCrashlytics turns faults into JSON report files in a folder, and how
 * CrashReportStore keeps that folder bounded. Each test gets a fresh TempFolder, and the fixture's
 * CoreCrashlytics writes its reports there. An exception escaping an event handler becomes a
 * report, and the event loop goes on afterwards. A watched QML engine's script errors become
 * reports only once init() has run, while its other warnings only become log lines. reportFiles
 * sorts by name and treats the first entry as the oldest, so the store's file names must sort in
 * the order the reports were saved.
 */
#include "core/crashlytics/core_crashlytics.h"
#include "core/crashlytics/crash_report_store.h"
#include "support/captured_log.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <stdexcept>

#include <sys/stat.h>

namespace {

// Throws only for QEvent::User, so the exception leaves the handler while Qt is delivering the
// event; every other event goes to QObject's own handling.
class ThrowingReceiver : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            throw std::runtime_error("handler failed");
        return QObject::event(event);
    }
};

class CoreCrashlyticsTest : public ::testing::Test {
protected:
    QStringList reportFiles() const {
        return QDir(folder.path()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    }
    // A file that fails to open is recorded as a test failure and yields an empty object, so the
    // later checks fail instead of crashing.
    QJsonObject readReport(const QString& name) const {
        QFile file(QDir(folder.path()).filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    test::TempFolder folder;
    // Declared after folder, so the folder exists before the reporter is built on its path.
    CoreCrashlytics crashlytics{folder.path()};
};

TEST_F(CoreCrashlyticsTest, AnExceptionEscapingAnEventHandlerBecomesAUserOnlyReportAndTheLoopGoesOn) {
    crashlytics.init();
    ThrowingReceiver receiver;
    // The event is posted and then delivered by processEvents, so the throw happens inside Qt's
    // dispatch rather than in the test's own call.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::processEvents();

    const QStringList files = reportFiles();
    ASSERT_EQ(files.size(), 1);
    const QJsonObject report = readReport(files.first());
    EXPECT_TRUE(report.value(QStringLiteral("error")).toString().contains(QStringLiteral("handler failed")));
    EXPECT_FALSE(report.value(QStringLiteral("stack")).toArray().isEmpty());
    EXPECT_FALSE(report.value(QStringLiteral("time")).toString().isEmpty());
    EXPECT_TRUE(report.contains(QStringLiteral("version")));
    struct stat status {};
    // The permission bits are masked with 0777, so 0600 means read and write for the owner only,
    // with no access for group or others.
    ASSERT_EQ(::stat(QDir(folder.path()).filePath(files.first()).toLocal8Bit().constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // The loop still delivers the next event.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    // A second throw gives a second file, which shows both that the loop kept running and that a
    // new report does not overwrite the first.
    EXPECT_EQ(reportFiles().size(), 2);
}

TEST_F(CoreCrashlyticsTest, AQmlErrorOfAWatchedEngineIsReportedOnlyOnceStarted) {
    QQmlEngine engine;
    crashlytics.watch(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject { Component.onCompleted: missingFunction() }", QUrl("qrc:/broken.qml"));

    // Created before init(): the call to the undefined function fails, yet no file may appear,
    // even though the engine is already watched.
    std::unique_ptr<QObject> before(component.create());
    EXPECT_TRUE(reportFiles().isEmpty());

    crashlytics.init();
    // The same component, created after init(), gives exactly one report, and its error names the
    // missing function.
    std::unique_ptr<QObject> after(component.create());
    const QStringList files = reportFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(readReport(files.first()).value(QStringLiteral("error")).toString().contains(QStringLiteral("missingFunction")));
}

// A script error is a fault of the app; what the engine says of outside data, such as a picture
// it cannot show, is logged once however often it is shown, and never reported.
TEST_F(CoreCrashlyticsTest, OnlyScriptErrorsAreReportedAndOtherWarningsAreLoggedOnce) {
    // The file holds only these 16 bytes. The last case points an Image at it and expects one
    // logged warning and no report.
    QFile truncated(QDir(folder.path()).filePath(QStringLiteral("truncated.png")));
    ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
    ASSERT_EQ(truncated.write(QByteArray("\x89PNG\r\n\x1A\n\x00\x00\x00\x0D" "IHDR", 16)), 16);
    truncated.close();
    // Each case gives the QML, whether its errors must become reports, and the text expected
    // either in the last report's error or in the single logged line.
    const struct {
        const char* name;
        QByteArray qml;
        bool reported;
        QString logged;
    } warnings[] = {
        {"a TypeError", "import QtQml\nQtObject { Component.onCompleted: { var shown = null; shown.width = 1 } }", true,
         QStringLiteral("TypeError: ")},
        {"a ReferenceError", "import QtQml\nQtObject { Component.onCompleted: undefinedHelper() }", true,
         QStringLiteral("ReferenceError: undefinedHelper is not defined")},
        {"an Error thrown", "import QtQml\nQtObject { Component.onCompleted: { throw new Error(\"no route\") } }", true,
         QStringLiteral("Error: no route")},
        {"a missing picture", "import QtQuick\nImage { source: \"file:///nowhere/picture.jpg\" }", false,
         QStringLiteral("QML Image: Cannot open: file:///nowhere/picture.jpg")},
        {"a truncated picture",
         "import QtQuick\nImage { source: \"" + QUrl::fromLocalFile(truncated.fileName()).toEncoded() + "\" }", false,
         QStringLiteral("QML Image: ")},
    };
    crashlytics.init();
    for (const auto& warning : warnings) {
        SCOPED_TRACE(warning.name);
        QQmlEngine engine;
        crashlytics.watch(engine);
        // reports() keeps every report of this CoreCrashlytics across all cases, so each case
        // counts only what it added. A reported case expects 2, one per create().
        const int reportsBefore = int(crashlytics.reports().size());
        const test::CapturedLog log;
        QQmlComponent component(&engine);
        component.setData(warning.qml, QUrl(QStringLiteral("qrc:/warning.qml")));

        // Shown twice, as a picture is at each view of its product.
        std::unique_ptr<QObject> first(component.create());
        std::unique_ptr<QObject> second(component.create());
        // Lets anything the engine posts during creation, rather than raising at once, arrive
        // before the counts are read.
        QCoreApplication::processEvents();

        const int reports = int(crashlytics.reports().size()) - reportsBefore;
        EXPECT_EQ(reports, warning.reported ? 2 : 0);
        if (warning.reported) {
            EXPECT_TRUE(crashlytics.reports().last().error.contains(warning.logged)) << crashlytics.reports().last().error.toStdString();
            continue;
        }
        // Only lines naming the component's URL count, so unrelated output does not disturb the
        // check; two creations must still leave a single line.
        const QStringList said = log.messages().filter(QStringLiteral("warning.qml"));
        ASSERT_EQ(said.size(), 1) << log.messages().join('\n').toStdString();
        EXPECT_TRUE(said.first().contains(warning.logged)) << said.first().toStdString();
    }
}

// Uses CrashReportStore directly: it fills the store to maxReports, then saves one more report
// that is also far larger than any report may be.
TEST_F(CoreCrashlyticsTest, TheFiftyFirstReportRemovesTheOldestAndABigReportIsCut) {
    CrashReportStore store(folder.path());
    for (int i = 0; i < CrashReportStore::maxReports; ++i)
        store.save(CrashReport{QStringLiteral("report %1").arg(i), StackTrace()});
    const QString oldest = reportFiles().first();
    EXPECT_EQ(readReport(oldest).value(QStringLiteral("error")).toString(), QStringLiteral("report 0"));

    QStringList frames;
    for (int i = 0; i < 5000; ++i)
        frames.append(QStringLiteral("frame %1 of a deep stack").arg(i));
    // An error of 102400 characters and a stack of 5000 frames. The saved file must not exceed
    // maxReportBytes, yet its error must keep its leading characters.
    store.save(CrashReport{QString(100 * 1024, QLatin1Char('e')), StackTrace(frames)});

    const QStringList files = reportFiles();
    EXPECT_EQ(files.size(), CrashReportStore::maxReports);
    // The count stays at maxReports, and the file removed is the oldest one, the file holding
    // "report 0".
    EXPECT_FALSE(files.contains(oldest));
    EXPECT_LE(QFileInfo(QDir(folder.path()).filePath(files.last())).size(), CrashReportStore::maxReportBytes);
    EXPECT_TRUE(readReport(files.last()).value(QStringLiteral("error")).toString().startsWith(QStringLiteral("eee")));
}

}  // namespace
