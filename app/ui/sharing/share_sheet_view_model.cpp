#include "ui/sharing/share_sheet_view_model.h"

#include "platform/sharing/handed_files.h"
#include "ui/sharing/share_sheet_texts.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QMimeDatabase>
#include <QStandardPaths>

#include <algorithm>

namespace {

bool isText(const QString& path) {
    return QMimeDatabase().mimeTypeForFile(path).inherits(QStringLiteral("text/plain"));
}

// What a paste gives: links to the files, and their text or, for one picture, the picture.
QMimeData* clipboardData(const QStringList& files) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : files)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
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

ShareSheetViewModel::ShareSheetViewModel(ShareRequest request, QObject* parent)
    : QObject(parent), request_(std::move(request)) {}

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
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void ShareSheetViewModel::copyToClipboard() {
    if (!hasFiles()) {
        QGuiApplication::clipboard()->setText(text());
        succeed();
        return;
    }
    const QStringList kept = HandedFiles::keep(request_.files);
    if (kept.isEmpty()) {
        fail(QStringLiteral("shareSheetFailed"));
        return;
    }
    QGuiApplication::clipboard()->setMimeData(clipboardData(kept));
    succeed();
}

void ShareSheetViewModel::saveToFolder(const QUrl& folder) {
    const QDir target(folder.toLocalFile());
    const QStringList names = fileNames();
    const bool free = std::none_of(names.begin(), names.end(),
                                   [&](const QString& name) { return QFileInfo::exists(target.filePath(name)); });
    if (!folder.isLocalFile() || !target.exists() || !free) {
        fail(QStringLiteral("shareSheetFailed"));
        return;
    }
    for (qsizetype i = 0; i < request_.files.size(); ++i) {
        if (!QFile::copy(request_.files[i], target.filePath(names[i]))) {
            fail(QStringLiteral("shareSheetFailed"));
            return;
        }
    }
    succeed();
}

void ShareSheetViewModel::openFile(int index) {
    const QStringList kept =
        index >= 0 && index < request_.files.size() ? HandedFiles::keep({request_.files[index]}) : QStringList();
    if (kept.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(kept.first()))) {
        fail(QStringLiteral("shareSheetOpenFailed"));
        return;
    }
    succeed();
}

void ShareSheetViewModel::sheetClosed() {
    if (finished_)
        return;
    finished_ = true;
    Q_EMIT finished(outcome_);
}

void ShareSheetViewModel::succeed() {
    outcome_ = ShareOutcome::success;
    Q_EMIT closeRequested();
}

void ShareSheetViewModel::fail(const QString& textKey) {
    failure_ = ShareSheetTexts::all().value(textKey).toString();
    Q_EMIT failureChanged();
}
