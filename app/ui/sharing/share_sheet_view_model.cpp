/*
 * Backs the share sheet: QML reads the request's names and texts here and calls one of three
 * actions. Each action ends in succeed, which asks the sheet to close, or in fail, which publishes
 * a localized failure text. Copying and opening first pass the files through HandedFiles::keep and
 * act only on what it returns. Saving copies each file through SavedCopy, removes the copies
 * already made when one throws, and on success remembers the folder without asking to close.
 * sheetClosed reports the outcome once, after any mix of actions.
 */
#include "ui/sharing/share_sheet_view_model.h"

#include "core/async/start_detached.h"
#include "domain/preferences/local_storage_service.h"
#include "platform/files/file_name_sanitizer.h"
#include "platform/files/file_write_exception.h"
#include "platform/sharing/handed_files.h"
#include "ui/sharing/saved_copy.h"
#include "ui/sharing/share_sheet_texts.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QMimeData>
#include <QMimeDatabase>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Refused names and the message of the exception that stopped a save are logged under this
// category.
Q_LOGGING_CATEGORY(lcSaving, "tivora.sharing.save")

const QString lastSaveFolderKey = QStringLiteral("share_save_folder");

// A typed name names one file in the folder shown, never one elsewhere or none.
bool isOneFilesName(const QString& name) {
    // Any control character refuses the name, and so does a slash, which would place the copy in
    // another folder. "." and ".." name folders, not files.
    const bool control = std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    // The limit counts UTF-8 bytes, not characters: 100 characters of two bytes each count as 200
    // against FileNameSanitizer::maxBytes. An empty name would pass, but the caller never asks
    // about one.
    return !control && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") && name != QLatin1String("..") &&
           name.toUtf8().size() <= FileNameSanitizer::maxBytes;
}

// A file counts as text when the MIME database gives text/plain for it, or a type that inherits
// from text/plain.
bool isText(const QString& path) {
    return QMimeDatabase().mimeTypeForFile(path).inherits(QStringLiteral("text/plain"));
}

// What a paste gives: links to the files, and their text or, for one picture, the picture.
QMimeData* clipboardData(const QStringList& files) {
    // The caller hands this object to QClipboard::setMimeData, which takes ownership of it.
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : files)
        urls << QUrl::fromLocalFile(path);
    // Links are set for every file, whatever its kind, so a target that accepts files gets all of
    // them.
    data->setUrls(urls);
    // Text is offered only when every file is text. The texts are joined with a blank line, so
    // files holding "a" and "b" paste as "a\n\nb". A file that fails to open is left out of the
    // join.
    if (std::all_of(files.begin(), files.end(), isText)) {
        QStringList texts;
        for (const QString& path : files) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                texts << QString::fromUtf8(file.readAll());
        }
        data->setText(texts.join(QStringLiteral("\n\n")));
    } else if (files.size() == 1) {
        const QImage image(files.first());
        if (!image.isNull())
            data->setImageData(image);
    }
    return data;
}

}  // namespace

// preferences must not be null, because startFolder and rememberFolder dereference it.
ShareSheetViewModel::ShareSheetViewModel(ShareRequest request, std::shared_ptr<LocalStorageService> preferences,
                                         QObject* parent)
    : QObject(parent), request_(std::move(request)), preferences_(std::move(preferences)) {}

// Names without their folders, in the request's order, so index i here matches request_.files[i]
// in saveToFolder and openFile.
QStringList ShareSheetViewModel::fileNames() const {
    QStringList names;
    for (const QString& path : request_.files)
        names << QFileInfo(path).fileName();
    return names;
}

QVariantMap ShareSheetViewModel::texts() const {
    return ShareSheetTexts::all();
}

QUrl ShareSheetViewModel::startFolder() const {
    // A missing key, or a remembered folder that no longer exists, falls through to the pictures
    // folder.
    const std::optional<QString> last = preferences_->readString(lastSaveFolderKey);
    if (last && QFileInfo(*last).isDir())
        return QUrl::fromLocalFile(*last);
    // writableLocation can give a path that does not exist yet, or an empty one, so it is checked
    // with isDir before falling back to home.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QUrl::fromLocalFile(QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
}

QString ShareSheetViewModel::saveName() const {
    // Empty for several files and also for none; fileNames() is read only when there is exactly
    // one file.
    return request_.files.size() == 1 ? fileNames().first() : QString();
}

void ShareSheetViewModel::copyToClipboard() {
    // With no files, the request's text is copied (empty when it has none), and this always counts
    // as success.
    if (!hasFiles()) {
        QGuiApplication::clipboard()->setText(text());
        succeed();
        return;
    }
    // The clipboard gets whatever keep returns; only an empty answer fails the copy.
    const QStringList kept = HandedFiles::keep(request_.files);
    if (kept.isEmpty()) {
        fail(QStringLiteral("shareSheetFailed"));
        return;
    }
    QGuiApplication::clipboard()->setMimeData(clipboardData(kept));
    succeed();
}

QString ShareSheetViewModel::saveToFolder(const QUrl& folder, const QString& name) {
    // Whitespace around the name is dropped, so a name of only spaces counts as no name and the
    // file keeps its own.
    const QString chosen = name.trimmed();
    const bool single = request_.files.size() == 1;
    // A typed name is checked, and later used, only for a single file; with several files it is
    // ignored.
    if (single && !chosen.isEmpty() && !isOneFilesName(chosen)) {
        qCWarning(lcSaving) << "The name" << chosen << "is refused: it is not the name of one file";
        return ShareSheetTexts::all().value(QStringLiteral("saveNameRefused")).toString();
    }
    // toLocalFile gives an empty path for a non-local URL, and QDir would then mean the current
    // folder, so the isLocalFile check below must refuse it before any copy.
    const QDir target(folder.toLocalFile());
    const QStringList names = fileNames();
    QStringList written;
    try {
        // Throwing here sends a bad folder through the same cleanup and reporting as a failed
        // copy.
        if (!folder.isLocalFile() || !QFileInfo(target.path()).isDir())
            throw FileWriteException(QStringLiteral("%1 is not a folder").arg(folder.toString()));
        // Each actual path is recorded, which can differ from the requested name when that name is
        // taken, so a later failure removes exactly what was written.
        for (qsizetype i = 0; i < request_.files.size(); ++i)
            written << SavedCopy::copyInto(request_.files[i], target, single && !chosen.isEmpty() ? chosen : names[i]);
    } catch (const AppException& error) {
        // Nothing or everything: the copies already made go again.
        for (const QString& path : written)
            QFile::remove(path);
        qCWarning(lcSaving).noquote() << "Nothing saved:" << error.message();
        // Only a FileWriteException gets a specific text, either no room or a refused folder; any
        // other AppException gives the generic failure.
        QString said = QStringLiteral("shareSheetFailed");
        if (const auto* refused = dynamic_cast<const FileWriteException*>(&error))
            said = refused->noRoom() ? QStringLiteral("saveNoRoom") : QStringLiteral("saveFolderRefused");
        return ShareSheetTexts::all().value(said).toString();
    }
    // The folder is remembered, as an absolute path, only after every file was copied.
    rememberFolder(target.absolutePath());
    // A save sets success without calling succeed(), so the sheet stays open to show saved_. It
    // also clears any failure text left by an earlier action.
    outcome_ = ShareOutcome::success;
    failure_.clear();
    Q_EMIT failureChanged();
    // One file shows the copy's own path, including any "_1" suffix; several files show the
    // folder. Both use the platform's separators.
    saved_ = QDir::toNativeSeparators(single ? written.first() : target.absolutePath());
    Q_EMIT savedChanged();
    // An empty answer tells the save dialog that nothing failed.
    return {};
}

void ShareSheetViewModel::rememberFolder(const QString& folder) {
    // The write is started and not awaited; the save already counts as done.
    startDetached(preferences_->write(lastSaveFolderKey, Value(folder)));
}

void ShareSheetViewModel::openFile(int index) {
    // An index outside the request yields no file, and so the open failure text, without calling
    // keep.
    const QStringList kept =
        index >= 0 && index < request_.files.size() ? HandedFiles::keep({request_.files[index]}) : QStringList();
    // An openUrl that answers false is reported the same way as a file that keep dropped.
    if (kept.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(kept.first()))) {
        fail(QStringLiteral("shareSheetOpenFailed"));
        return;
    }
    succeed();
}

void ShareSheetViewModel::sheetClosed() {
    // Closing may be reported more than once, but finished is emitted only for the first report.
    // It carries success if any action succeeded before it, else dismissed.
    if (finished_)
        return;
    finished_ = true;
    Q_EMIT finished(outcome_);
}

void ShareSheetViewModel::succeed() {
    // The outcome is set before the close request, so the sheetClosed that follows reports
    // success.
    outcome_ = ShareOutcome::success;
    Q_EMIT closeRequested();
}

void ShareSheetViewModel::fail(const QString& textKey) {
    // An unknown key gives an empty text. A failure also clears the last save's location, but
    // leaves outcome_ as it was, so an earlier success still counts.
    failure_ = ShareSheetTexts::all().value(textKey).toString();
    Q_EMIT failureChanged();
    saved_.clear();
    Q_EMIT savedChanged();
}
