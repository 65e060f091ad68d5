/*
 * Serves QML the numbered package titles and, by index, each package's licence text cleaned for
 * display.
 */
#include "ui/settings/oss_licenses_model.h"

#include "infrastructure/settings/oss_licenses.h"

// Defaults to the package list from OssLicenses.
OssLicensesModel::OssLicensesModel(QObject* parent) : OssLicensesModel(OssLicenses::packages(), parent) {}

OssLicensesModel::OssLicensesModel(QList<Package> packages, QObject* parent)
    : QObject(parent), packages_(std::move(packages)) {}

QStringList OssLicensesModel::titles() const {
    QStringList list;
    list.reserve(packages_.size());
    // Numbers start at 1, so a package at index 0 named "abc" shows as "1. abc".
    for (qsizetype i = 0; i < packages_.size(); ++i)
        list << QString::number(i + 1) + QStringLiteral(". ") + packages_[i].name;
    return list;
}

QString OssLicensesModel::licenseText(int index) const {
    // An index outside the list gives an empty text instead of failing.
    if (index < 0 || index >= packages_.size())
        return {};
    return displayedText(packages_[index].license);
}

QString OssLicensesModel::displayedText(const std::optional<QString>& license) {
    if (!license)
        return {};
    QStringList lines = license->split(QLatin1Char('\n'));
    for (QString& line : lines) {
        // Only a "//" at the very start of the line is removed, before trimming: "// MIT  "
        // becomes "MIT", while "  // MIT" becomes "// MIT".
        if (line.startsWith(QStringLiteral("//")))
            line.remove(0, 2);
        line = line.trimmed();
    }
    return lines.join(QLatin1Char('\n'));
}
