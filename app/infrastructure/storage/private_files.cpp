#include "infrastructure/storage/private_files.h"

#include "infrastructure/storage/file_access_exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace PrivateFiles {

namespace {

constexpr auto ownerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr auto ownerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

[[noreturn]] void fail(const QString& action, const QString& path, const QString& reason) {
    throw FileAccessException(QStringLiteral("Cannot %1 %2: %3").arg(action, path, reason));
}

}  // namespace

void makeDirectory(const QString& path) {
    if (!QDir().mkpath(path))
        fail(QStringLiteral("create the folder"), path, QStringLiteral("mkpath failed"));
    if (!QFile::setPermissions(path, ownerOnlyFolder))
        fail(QStringLiteral("restrict the folder"), path, QStringLiteral("permissions not set"));
}

void makeFile(const QString& path) {
    makeDirectory(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.exists() && !file.open(QIODevice::WriteOnly, ownerOnlyFile))
        fail(QStringLiteral("create"), path, file.errorString());
    file.close();
    if (!file.setPermissions(ownerOnlyFile))
        fail(QStringLiteral("restrict"), path, file.errorString());
}

bool exists(const QString& path) {
    return QFileInfo::exists(path);
}

QByteArray read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("read"), path, file.errorString());
    return file.readAll();
}

void write(const QString& path, const QByteArray& bytes) {
    // A new file has the default permissions until it is restricted; its folder keeps it private meanwhile.
    makeDirectory(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("write"), path, file.errorString());
    if (!QFile::setPermissions(path, ownerOnlyFile))
        fail(QStringLiteral("restrict"), path, QStringLiteral("permissions not set"));
}

void copy(const QString& from, const QString& to) {
    write(to, read(from));
}

void move(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), error);
    if (error)
        fail(QStringLiteral("move %1 to").arg(from), to, QString::fromStdString(error.message()));
}

void remove(const QString& path) {
    QFile file(path);
    if (file.exists() && !file.remove())
        fail(QStringLiteral("remove"), path, file.errorString());
}

}  // namespace PrivateFiles
