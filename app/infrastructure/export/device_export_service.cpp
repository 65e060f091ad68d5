/*
 * Writes exports to temporary files in the run's export folder, hands them to the share sheet,
 * then deletes them. Text, CSV and image exports each build their bytes off the window's thread
 * through writeInBackground and then call shareAndDelete. That call fires the written callback,
 * shares if the item still exists, removes the files in the background and only then rethrows a
 * sharing failure. Images come from a stored file, from the renderer, or from fixed placeholder
 * bytes when rendering fails.
 */
#include "infrastructure/export/device_export_service.h"

#include "core/async/run_in_background.h"
#include "core/async/start_detached.h"
#include "core/errors/app_exception.h"
#include "core/time/clock.h"
#include "domain/analytics/error_log_service.h"
#include "domain/codes/code_object.h"
#include "domain/creation/create_code_object_image_service.h"
#include "domain/sharing/share_app_service.h"
#include "infrastructure/export/csv_encoder.h"
#include "infrastructure/export/export_file_names.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/private_files.h"
#include "platform/files/file_write_exception.h"
#include "platform/files/run_folder.h"
#include "platform/files/system_error.h"

#include <QFile>
#include <QHash>
#include <QSet>

namespace {

// Writes in place: an export file lives only until its sheet closes, and a temporary sibling name
// would not fit beside a name of 255 bytes.
void writeFile(const QString& path, const QByteArray& bytes) {
    // Created through PrivateFiles before QFile opens it with truncation, so an existing file of
    // the same name is overwritten.
    PrivateFiles::makeFile(path);
    QFile file(path);
    // Flushed here: what the buffer holds would otherwise fail unseen as the file closes.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()) {
        // Read before anything else can change it. errno was cleared just before the open, so its
        // value here comes from this attempt and decides whether the failure counts as no room
        // left.
        const int error = errno;
        throw FileWriteException(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()),
                                 isNoRoomError(error));
    }
}

// The header, then one row per message in the order of its first code, counting the codes that hold it.
QList<QStringList> csvRows(const CodeObjectList& codes, const QStringList& header) {
    // Counts the codes per message; the order of the rows comes from the second loop, not from the
    // hash.
    QHash<QString, qsizetype> quantities;
    for (const auto& code : codes)
        ++quantities[code->message()];
    QList<QStringList> rows{header};
    for (const auto& code : codes) {
        // Taken once: the message's later codes find none left.
        const qsizetype quantity = quantities.take(code->message());
        if (quantity == 0)
            continue;
        // The date is that of the message's first code; the columns are date, count, message and
        // serialized data type.
        rows << QStringList{code->creationDate().format(QStringLiteral("dd-MM-yyyy HH:mm:ss")),
                            QString::number(quantity), code->message(), code->serializeCodeObjectDataType()};
    }
    return rows;
}

// Writes the bytes that `make` gives off the window's thread. Made in a statement of its own and
// awaited after it, as GCC 12 destroys a lambda argument inside a co_await expression twice.
template <class Make>
QCoro::Task<> writeInBackground(QString path, Make make) {
    // Path and producer move into the worker, so the bytes are both made and written off the
    // calling thread; the awaiting code ignores the returned value.
    auto writing = runInBackground([path = std::move(path), make = std::move(make)] {
        writeFile(path, make());
        return true;
    });
    co_await std::move(writing);
}

}  // namespace

DeviceExportService::DeviceExportService(std::shared_ptr<ShareAppService> share,
                                         std::shared_ptr<PlatformIOProvider> io,
                                         std::shared_ptr<CreateCodeObjectImageService> renderer,
                                         std::shared_ptr<ErrorLogService> errorLog)
    : io_(std::move(io)), share_(std::move(share)), renderer_(std::move(renderer)), errorLog_(std::move(errorLog)) {}

// Fixed bytes written instead of a rendered image when rendering fails, so the export still has
// one file per code.
QByteArray DeviceExportService::placeholderImage() {
    return QByteArray::fromHex("080908090809080908090809");
}

QString DeviceExportService::fileName(const CodeObjectList& codes, const std::optional<QString>& name) const {
    // A single code is named after its title; otherwise the optional name is combined with the
    // current time.
    if (codes.size() == 1)
        return ExportFileNames::titleName(codes.first()->title());
    return ExportFileNames::datedName(name, Clock::current().now());
}

QString DeviceExportService::temporaryPath(const QString& fileName) const {
    // The run's own folder: a second instance's start-up clean-up leaves it alone while this one shares.
    return RunFolder::current().subFolder(QStringLiteral("export")) + QLatin1Char('/') + fileName;
}

QCoro::Task<ShareOutcome> DeviceExportService::shareAndDelete(QPointer<QQuickItem> context,
                                                              QList<ShareableFile> files, const Written& written) {
    if (written)
        written();
    std::exception_ptr failure;
    ShareOutcome outcome = ShareOutcome::dismissed;
    try {
        // An item that has gone away shares nothing and reports dismissed, yet the files are still
        // deleted.
        if (context) {
            const auto origin = share_->getSharePositionOrigin(context.data());
            outcome = co_await share_->shareXFiles(files, origin);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Thousands of pictures take the disk a while to remove.
    auto removing = runInBackground([files] {
        // files is copied into the worker. Deletion runs after success, dismissal and failure
        // alike, and a sharing error is rethrown only once it is done.
        for (const ShareableFile& file : files)
            PrivateFiles::remove(file.path);
        return files.size();
    });
    co_await std::move(removing);
    if (failure)
        std::rethrow_exception(failure);
    co_return outcome;
}

QCoro::Task<ShareOutcome> DeviceExportService::exportTxt(QPointer<QQuickItem> context, CodeObjectList codes,
                                                         std::optional<QString> name, Written written) {
    const QString base = fileName(codes, name);
    const QString path = temporaryPath(base + QStringLiteral(".txt"));
    auto writing = writeInBackground(path, [codes] {
        QStringList messages;
        messages.reserve(codes.size());
        for (const auto& code : codes)
            messages << code->message();
        // Messages are separated by one blank line, with none after the last, and the text is
        // written as UTF-8.
        return messages.join(QStringLiteral("\n\n")).toUtf8();
    });
    co_await std::move(writing);
    QList<ShareableFile> files;
    files << ShareableFile{path, base};
    co_return co_await shareAndDelete(context, std::move(files), written);
}

QCoro::Task<ShareOutcome> DeviceExportService::exportCsv(QPointer<QQuickItem> context, CodeObjectList codes,
                                                         std::optional<QString> name, QStringList header,
                                                         Written written) {
    const QString base = fileName(codes, name);
    const QString path = temporaryPath(base + QStringLiteral(".csv"));
    auto writing =
        writeInBackground(path, [codes, header] { return CsvEncoder::encode(csvRows(codes, header)).toUtf8(); });
    co_await std::move(writing);
    QList<ShareableFile> files;
    files << ShareableFile{path, base};
    co_return co_await shareAndDelete(context, std::move(files), written);
}

QCoro::Task<ShareOutcome> DeviceExportService::exportImage(QPointer<QQuickItem> context, CodeObjectList codes,
                                                           Written written) {
    static const QString extension = QStringLiteral(".jpeg");
    QSet<QString> taken;
    QHash<QString, int> lastNumber;
    QList<ShareableFile> files;
    try {
        for (const auto& code : codes) {
            QString name = ExportFileNames::titleName(code->title());
            // Worked example: three codes titled Menu get the title name, then numbered names 1
            // and 2. lastNumber keeps 2 for that title, so a fourth code starts its search at 3.
            if (taken.contains(name)) {
                // Names are only ever added, so the numbers a title found taken stay taken: each
                // title's search goes on from where it stopped, not from 1 again.
                int& n = lastNumber[code->title()];
                do {
                    name = ExportFileNames::numberedName(code->title(), ++n, extension);
                } while (taken.contains(name));
            }
            taken.insert(name);
            const QString path = temporaryPath(name + extension);
            // Added to the list before the image is made, so a failing code's partial file is
            // removed too.
            files << ShareableFile{path, name};
            co_await generateImageFile(code, path);
        }
    } catch (...) {
        // A failure on any image deletes every file started so far and rethrows without sharing.
        for (const ShareableFile& file : files)
            PrivateFiles::remove(file.path);
        throw;
    }
    co_return co_await shareAndDelete(context, files, written);
}

QCoro::Task<> DeviceExportService::shareUrlWithText(QPointer<QQuickItem> context, QString text, QString url) {
    // Without a live item nothing is shared.
    if (!context)
        co_return;
    const auto origin = share_->getSharePositionOrigin(context.data());
    const std::optional<QString> subject = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    // trimmed drops the newline when the text is empty, leaving just the URL; empty text also
    // gives no subject.
    co_await share_->shareText(origin, subject, (text + QLatin1Char('\n') + url).trimmed());
}

QCoro::Task<> DeviceExportService::generateImageFile(std::shared_ptr<const CodeObject> code, QString file) {
    // A stored image is copied byte for byte, and the renderer is not called.
    if (const auto stored = storedImage(*code)) {
        auto copying = writeInBackground(file, [stored = *stored] { return PrivateFiles::read(stored); });
        co_await std::move(copying);
        co_return;
    }
    QByteArray bytes;
    try {
        bytes = co_await renderer_->execute(code);
    } catch (...) {
        // Logged detached, without waiting for the log, so the export continues with the
        // placeholder bytes.
        startDetached(errorLog_->logError(std::make_exception_ptr(AppException(QStringLiteral(
                                              "Can't generate codeObject image"))),
                                          StackTrace::current()));
        bytes = placeholderImage();
    }
    auto writing = writeInBackground(file, [bytes] { return bytes; });
    co_await std::move(writing);
}
