// The photo library opened on a folder of animated WebPs whose 100 × 100 frame lies on a canvas of
// 2000 × 2000, each counted at its three canvases (about 48 MB): 200 files of 100 bytes, and 16
// links to one of 45 MB, whose bytes the reader holds besides. Every thumbnail is asked for at once
// at 96 × 96, as the library's list asks, on as many picture threads as the machine has cores and
// then on 32: the peak memory above what was resident before and the thumbnails drawn. The decodes
// under way share 320 MB whatever the number of threads; what the allocator keeps of the memory
// the threads freed (glibc keeps an arena for each) comes on top.
#include "gui_benchmark_main.h"
#include "picture_memory.h"
#include "pictures/picture_threads.h"
#include "ui/scanner/photo_thumbnail_provider.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QUrl>
#include <QtEndian>

#include <memory>

namespace {

constexpr int smallCount = 200;
constexpr int largeCount = 16;

// The picture with an unknown chunk of `padding` bytes at its end, which its reader reads and skips.
QByteArray padded(QByteArray picture, qint64 padding) {
    QByteArray chunkSize(4, '\0');
    qToLittleEndian(quint32(padding), chunkSize.data());
    picture += "JUNK" + chunkSize + QByteArray(padding, '\0');
    qToLittleEndian(quint32(picture.size() - 8), picture.data() + 4);
    return picture;
}

bool written(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The folder's files as the library lists them; empty when they could not be written.
QStringList libraryOfCanvases(const QDir& folder) {
    const QByteArray small = test::animatedWebp({2000, 2000}, {100, 100}, Qt::darkCyan);
    const QString large = folder.filePath(QStringLiteral("large.data"));
    if (!written(large, padded(small, 45 * 1024 * 1024)))
        return {};
    QStringList files;
    for (int i = 0; i < smallCount; ++i) {
        files << folder.filePath(QStringLiteral("small-%1.webp").arg(i));
        if (!written(files.back(), small))
            return {};
    }
    for (int i = 0; i < largeCount; ++i) {
        files << folder.filePath(QStringLiteral("large-%1.webp").arg(i));
        if (!QFile::link(large, files.back()))
            return {};
    }
    return files;
}

void BM_LibraryOfCanvasThumbnails(benchmark::State& state) {
    const int threads = state.range(0) > 0 ? int(state.range(0)) : QThread::idealThreadCount();
    QTemporaryDir folder;
    const QStringList files = libraryOfCanvases(QDir(folder.path()));
    if (files.isEmpty()) {
        state.SkipWithError("the pictures could not be written");
        return;
    }
    const int wasThreads = PictureThreads::pool().maxThreadCount();
    PictureThreads::pool().setMaxThreadCount(threads);
    PhotoThumbnailProvider provider;
    const double before = statusMB("VmRSS");
    int drawn = 0;
    resetPeakMemory();
    for (auto _ : state) {
        int finished = 0;
        drawn = 0;
        QEventLoop loop;
        for (const QString& file : files) {
            const QString id = QStringLiteral("1c1b1f/") + QString::fromLatin1(QUrl::toPercentEncoding(
                                                               QUrl::fromLocalFile(file).toString()));
            QQuickImageResponse* response = provider.requestImageResponse(id, QSize(96, 96));
            QObject::connect(response, &QQuickImageResponse::finished, &loop, [&, response] {
                const std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
                // The frame's corner, where a placeholder is clear.
                drawn += texture && qAlpha(texture->image().pixel(0, 0)) > 0 ? 1 : 0;
                response->deleteLater();
                if (++finished == files.size())
                    loop.quit();
            }, Qt::QueuedConnection);  // Out of the finish, as the engine takes it.
        }
        loop.exec();
    }
    PictureThreads::pool().setMaxThreadCount(wasThreads);
    state.counters["threads"] = threads;
    state.counters["resident_before_MB"] = before;
    state.counters["peak_above_before_MB"] = peakMemoryMB() - before;
    state.counters["drawn"] = drawn;
}
BENCHMARK(BM_LibraryOfCanvasThumbnails)->Arg(0)->Arg(32)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarksInGuiApplication(argc, argv);
}
