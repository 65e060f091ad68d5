#pragma once

#include "domain/settings/package.h"

#include <QObject>
#include <QStringList>

// The licence list for QML: one title per package ("1. name") and the licence text of each.
class OssLicensesModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList titles READ titles CONSTANT)

public:
    explicit OssLicensesModel(QObject* parent = nullptr);
    OssLicensesModel(QList<Package> packages, QObject* parent = nullptr);

    QStringList titles() const;
    Q_INVOKABLE QString licenseText(int index) const;

    // The text the licence page shows: none → empty; else each line without a leading "//" and
    // trimmed at both ends.
    static QString displayedText(const std::optional<QString>& license);

private:
    QList<Package> packages_;
};
