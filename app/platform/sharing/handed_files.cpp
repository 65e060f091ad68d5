#include "platform/sharing/handed_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Owned by the application object, so the folder is removed when the app ends.
class KeptFolder : public QObject {
public:
    using QObject::QObject;

    // A fresh folder per hand-over: two shares may hand over files of the same name.
    QString newFolder() {
        const QString path = root_.filePath(QString::number(++count_));
        return QDir().mkpath(path) ? path : QString();
    }

    bool isValid() const { return root_.isValid(); }

private:
    QTemporaryDir root_;
    int count_ = 0;
};

KeptFolder* keptFolder() {
    static KeptFolder* folder = nullptr;
    if (!folder) {
        folder = new KeptFolder(QCoreApplication::instance());
        QObject::connect(folder, &QObject::destroyed, [] { folder = nullptr; });
    }
    return folder;
}

}  // namespace

QStringList HandedFiles::keep(const QStringList& paths) {
    KeptFolder* kept = keptFolder();
    const QString folder = kept->isValid() ? kept->newFolder() : QString();
    if (folder.isEmpty())
        return {};
    QStringList copies;
    for (const QString& path : paths) {
        const QString copy = QDir(folder).filePath(QFileInfo(path).fileName());
        if (!QFile::copy(path, copy))
            return {};
        copies << copy;
    }
    return copies;
}
