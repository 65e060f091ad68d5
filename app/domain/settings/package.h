#pragma once

#include "domain/settings/package_ref.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One software package the app is built from, with its licence.
struct Package {
    QString name;
    QString description;
    QStringList authors;
    // A package whose library the app links itself, rather than one it loads or reads.
    bool direct = false;
    QList<PackageRef> dependencies;
    QList<PackageRef> devDependencies;
    std::optional<QString> homepage;
    std::optional<QString> repository;
    std::optional<QString> version;
    // Lines separated by "\n".
    std::optional<QString> license;
    QStringList spdxIdentifiers;
};
