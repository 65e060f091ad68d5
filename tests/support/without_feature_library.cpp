/*
 * Runs one test again in a child copy of this executable. The child's library path is set to a
 * temporary folder of symbolic links to every shared library in the bin folder but `file`, and the
 * child's merged output decides the result. hasFeatureLibrary checks whether `file` exists in the
 * feature library folder this process sees.
 */
#include "support/without_feature_library.h"

#include "core/plugins/feature_library.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace test {

::testing::AssertionResult passesWithout(const QString& file, const QString& test) {
    TempFolder folder;
    const QDir bin(binDir());
    for (const QString& name : bin.entryList({QStringLiteral("*.so")}, QDir::Files)) {
        // The excluded library gets no link. Any other link that fails ends the run before a child
        // starts.
        if (name != file && !QFile::link(bin.filePath(name), folder.filePath(name)))
            return ::testing::AssertionFailure() << "could not link " << name.toStdString();
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Before the executable's own run path, which names the build's folder.
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), folder.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + test});
    // Up to three minutes; a child still running then counts as a failure.
    if (!child.waitForFinished(180000))
        return ::testing::AssertionFailure() << "the child did not end";
    const QByteArray output = child.readAll();
    // All three must hold. A crash or a nonzero exit fails, and the pass line is required because
    // a filter that matches no test also ends with exit code 0.
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 && output.contains("[  PASSED  ] 1 test"))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << output.toStdString();
}

bool hasFeatureLibrary(const QString& file) {
    return QFileInfo::exists(FeatureLibrary::folder() + u'/' + file);
}

}  // namespace test
