/*
 * Checks the bundled open-source licence list from OssLicenses::packages(), and the model and
 * screen that show it. One test compares the list with the host system: it reads the libraries the
 * built app library needs, resolves each through the ldconfig cache, and asks dpkg which package
 * owns each path. It therefore depends on ldconfig and dpkg being present. The other tests pin the
 * sort order, the fields of known entries, how licence text is cleaned for display, and the
 * numbered rows and overlay page of the screen.
 */
#include "infrastructure/settings/oss_licenses.h"
#include "support/needed_libraries.h"
#include "support/test_paths.h"
#include "ui/settings/oss_licenses_model.h"
#include "ui/settings/settings_screens_fixture.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

// A linear search by exact name. It returns a pointer into the list that packages() returns by
// reference, or nullptr when no package has that name.
const Package* find(const QString& name) {
    for (const Package& package : OssLicenses::packages()) {
        if (package.name == name)
            return &package;
    }
    return nullptr;
}

TEST(OssLicensesTest, TheListIsInByteOrderOfNames) {
    const QList<Package>& packages = OssLicenses::packages();
    ASSERT_GT(packages.size(), 50);
    // Comparing toUtf8 byte arrays orders names by bytes, not by locale; for example '-' (0x2D)
    // sorts before the digits. Strict less-than also rules out duplicate names.
    for (qsizetype i = 1; i < packages.size(); ++i)
        EXPECT_LT(packages[i - 1].name.toUtf8(), packages[i].name.toUtf8()) << packages[i].name.toStdString();
}

TEST(OssLicensesTest, RealEntriesCarryTheirDebianFieldsAndLicences) {
    const std::pair<const char*, QStringList> expected[] = {
        {"libzxing2", {QStringLiteral("Apache-2.0")}},
        {"libqcoro6core0", {QStringLiteral("MIT")}},
        {"libtesseract5", {QStringLiteral("Apache-2.0")}},
        {"libqt6core6", {QStringLiteral("LGPL-3.0-only OR GPL-2.0-only")}},
        {"libsqlite3-0", {}},
        {"fonts-dejavu-core", {QStringLiteral("Bitstream-Vera")}},
        {"fonts-manrope", {QStringLiteral("OFL-1.1")}},
        {"tesseract-ocr-eng", {QStringLiteral("Apache-2.0")}},
    };
    for (const auto& [name, spdx] : expected) {
        const Package* package = find(QString::fromLatin1(name));
        ASSERT_NE(package, nullptr) << name;
        EXPECT_EQ(package->spdxIdentifiers, spdx) << name;
        EXPECT_TRUE(package->version.has_value() && !package->version->isEmpty()) << name;
        EXPECT_FALSE(package->description.isEmpty()) << name;
        ASSERT_TRUE(package->license.has_value()) << name;
        EXPECT_TRUE(package->license->contains(QStringLiteral("Copyright"), Qt::CaseInsensitive)) << name;
    }
    EXPECT_TRUE(find(QStringLiteral("libsqlite3-0"))->license->contains(QStringLiteral("public-domain")));
    // direct separates the packages the app uses itself from the ones pulled in; the Qt core
    // package also lists dependencies.
    EXPECT_TRUE(find(QStringLiteral("libqt6core6"))->direct);
    EXPECT_FALSE(find(QStringLiteral("fonts-manrope"))->direct);
    EXPECT_FALSE(find(QStringLiteral("libqt6core6"))->dependencies.isEmpty());
}

// Every library the app names in its dynamic section is owned by a listed package.
TEST(OssLicensesTest, EachLibraryTheAppNeedsIsInAListedPackage) {
    const QStringList needed = test::neededLibraries(test::binDir() + QStringLiteral("/libApp.so"));
    // Requiring more than ten names makes an empty or broken parse fail.
    ASSERT_GT(needed.size(), 10);

    QProcess ldconfig;
    ldconfig.start(QStringLiteral("ldconfig"), {QStringLiteral("-p")});
    ASSERT_TRUE(ldconfig.waitForFinished(30000));
    const QString cache = QString::fromUtf8(ldconfig.readAllStandardOutput());
    QHash<QString, QString> libraryOfPath;
    for (const QString& library : needed) {
        // Matches a cache line with whitespace, the escaped soname, an x86-64 libc6 tag, then "=>
        // path", and captures the path. On any other architecture nothing matches, so the path is
        // empty and the assertion stops the test.
        const QRegularExpression entry(QStringLiteral("\\s") + QRegularExpression::escape(library) +
                                       QStringLiteral(" \\(libc6,x86-64.*\\) => (\\S+)"));
        const QString path = entry.match(cache).captured(1);
        ASSERT_FALSE(path.isEmpty()) << library.toStdString();
        // Merged /usr: dpkg knows a library under one of the two folders.
        libraryOfPath.insert(path, library);
        // Each path is stored in both forms: "/usr/lib/x/libz.so.1" is also stored as
        // "/lib/x/libz.so.1" (mid(4) drops "/usr"), and a path without "/usr/" gets it prefixed.
        libraryOfPath.insert(path.startsWith(QStringLiteral("/usr/")) ? path.mid(4) : QStringLiteral("/usr") + path, library);
    }
    QProcess dpkg;
    // dpkg -S prints "package: path" or "package:arch: path". section(": ", 1) takes the path
    // after the first ": ", and section(':', 0, 0) keeps only the package name before any
    // architecture. Paths that dpkg does not report are skipped.
    dpkg.start(QStringLiteral("dpkg"), QStringList{QStringLiteral("-S")} + libraryOfPath.keys());
    ASSERT_TRUE(dpkg.waitForFinished(60000));
    QHash<QString, QString> ownerOfLibrary;
    for (const QString& line : QString::fromUtf8(dpkg.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString path = line.section(QStringLiteral(": "), 1).trimmed();
        if (libraryOfPath.contains(path))
            ownerOfLibrary.insert(libraryOfPath.value(path), line.section(QLatin1Char(':'), 0, 0));
    }
    // Each needed library must have an owner, and that owner must be in the list.
    for (const QString& library : needed) {
        const QString owner = ownerOfLibrary.value(library);
        ASSERT_FALSE(owner.isEmpty()) << library.toStdString();
        EXPECT_NE(find(owner), nullptr) << library.toStdString() << " of " << owner.toStdString();
    }
}

TEST(OssLicensesTest, TheLicencePageDropsLeadingSlashesAndTrimsEachLine) {
    // Leading "//" is dropped only where a line starts with it: "  // kept slashes" starts with
    // spaces, so it only loses its whitespace. The final "//" line becomes empty and leaves the
    // trailing newline, and a blank line between lines is kept.
    const std::pair<std::optional<QString>, QString> cases[] = {
        {std::nullopt, QString()},
        {QStringLiteral("//  Copyright 2020\n  // kept slashes\n\tplain  \n//"),
         QStringLiteral("Copyright 2020\n// kept slashes\nplain\n")},
        {QStringLiteral("a\n\nb"), QStringLiteral("a\n\nb")},
    };
    for (const auto& [license, shown] : cases)
        EXPECT_EQ(OssLicensesModel::displayedText(license), shown);
}

class LicensesScreenTest : public test::SettingsScreensFixture {};

TEST_F(LicensesScreenTest, RowsAreNumberedFromOneAndALicenceOpensOverTheList) {
    // Only the first field (the name) and the tenth (the licence text) are set. beta has no
    // licence text at all.
    Package withText{QStringLiteral("alpha"), {}, {}, false, {}, {}, {}, {}, {}, QStringLiteral("// Alpha licence"), {}};
    Package withoutText{QStringLiteral("beta"), {}, {}, false, {}, {}, {}, {}, {}, std::nullopt, {}};
    const OssLicensesModel sample({withText, withoutText});
    // Titles are one-based, and the licence text passes through displayedText, which strips the
    // leading "// ".
    EXPECT_EQ(sample.titles(), (QStringList{QStringLiteral("1. alpha"), QStringLiteral("2. beta")}));
    EXPECT_EQ(sample.licenseText(0), QStringLiteral("Alpha licence"));
    EXPECT_EQ(sample.licenseText(1), QString());

    router().go(QStringLiteral("/settings/licenses"));
    ASSERT_TRUE(show(QStringLiteral("settings/OssLicensesScreen"), QStringLiteral("/settings/licenses")));
    const QStringList titles = model<OssLicensesModel>()->titles();
    ASSERT_EQ(titles.size(), OssLicenses::packages().size());
    // The last title's number equals the number of packages, so no row is skipped.
    EXPECT_EQ(titles.last(), QString::number(titles.size()) + QStringLiteral(". ") + OssLicenses::packages().last().name);
    saveScreenshots(QStringLiteral("licenses"));

    // The licence page opens over the list without changing the route, and it shows the model's
    // cleaned text for that row.
    tap(QStringLiteral("licenseRow_0"));
    ASSERT_TRUE(shown(QStringLiteral("licensePage")));
    EXPECT_EQ(router().location(), QStringLiteral("/settings/licenses"));
    EXPECT_EQ(item(QStringLiteral("licensePageText"))->property("text").toString(), model<OssLicensesModel>()->licenseText(0));
    saveScreenshots(QStringLiteral("license"));
    tap(QStringLiteral("licensePageBack"));
    EXPECT_FALSE(shown(QStringLiteral("licensePage")));
}

}  // namespace
