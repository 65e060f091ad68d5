#include "ui/sharing/share_sheet_view_model.h"

#include "ui/sharing/share_sheet_texts.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>

#include <algorithm>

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
    auto* data = new QMimeData;
    if (hasFiles()) {
        QList<QUrl> urls;
        for (const QString& path : request_.files)
            urls << QUrl::fromLocalFile(path);
        data->setUrls(urls);
        data->setText(request_.files.join(QLatin1Char('\n')));
    } else {
        data->setText(text());
    }
    QGuiApplication::clipboard()->setMimeData(data);
    finish(ShareOutcome::success);
}

void ShareSheetViewModel::saveToFolder(const QUrl& folder) {
    const QDir target(folder.toLocalFile());
    const QStringList names = fileNames();
    const bool free = std::none_of(names.begin(), names.end(),
                                   [&](const QString& name) { return QFileInfo::exists(target.filePath(name)); });
    if (!folder.isLocalFile() || !target.exists() || !free) {
        fail(QStringLiteral("shareSheetSaveFailed"));
        return;
    }
    for (qsizetype i = 0; i < request_.files.size(); ++i) {
        if (!QFile::copy(request_.files[i], target.filePath(names[i]))) {
            fail(QStringLiteral("shareSheetSaveFailed"));
            return;
        }
    }
    finish(ShareOutcome::success);
}

void ShareSheetViewModel::openFile(int index) {
    if (index < 0 || index >= request_.files.size() ||
        !QDesktopServices::openUrl(QUrl::fromLocalFile(request_.files[index]))) {
        fail(QStringLiteral("shareSheetOpenFailed"));
        return;
    }
    finish(ShareOutcome::success);
}

void ShareSheetViewModel::dismiss() {
    finish(ShareOutcome::dismissed);
}

void ShareSheetViewModel::finish(ShareOutcome outcome) {
    if (finished_)
        return;
    finished_ = true;
    Q_EMIT finished(outcome);
}

void ShareSheetViewModel::fail(const QString& textKey) {
    failure_ = ShareSheetTexts::all().value(textKey).toString();
    Q_EMIT failureChanged();
}
