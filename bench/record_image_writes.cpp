// Writing one record image, as every save does: the former way (create the folder, write through
// QSaveFile, restrict folder and file each time) against PrivateFiles::write, which sets the folder
// up once and writes an owner-only file directly. Both write atomically and sync to disk.
#include "infrastructure/storage/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const QByteArray imageBytes(3000, 'x');

void writeAsBefore(const QString& path, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        std::abort();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void BM_ImageWriteFolderSetUpEveryTime(benchmark::State& state) {
    QTemporaryDir folder;
    int n = 0;
    for (auto _ : state)
        writeAsBefore(folder.filePath(QStringLiteral("code_objects/%1.png").arg(n++ % 100)), imageBytes);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ImageWriteFolderSetUpEveryTime)->Unit(benchmark::kMicrosecond);

void BM_ImageWriteFolderSetUpOnce(benchmark::State& state) {
    QTemporaryDir folder;
    int n = 0;
    for (auto _ : state)
        PrivateFiles::write(folder.filePath(QStringLiteral("code_objects/%1.png").arg(n++ % 100)), imageBytes);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ImageWriteFolderSetUpOnce)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
