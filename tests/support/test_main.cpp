#include "core/crashlytics/reporting_application.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

// Every test process runs with a GUI application offscreen, and with the app's folders kept
// apart from the user's own and from those of the test processes running beside it.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    const QTemporaryDir home;
    if (!home.isValid())
        return 1;
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    QStandardPaths::setTestModeEnabled(true);
    ReportingApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("tivora-tests"));
    QGuiApplication::setOrganizationName(QStringLiteral("tivora"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
