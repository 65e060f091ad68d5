#pragma once

#include "domain/export/export_service.h"
#include "domain/sharing/shareable_file.h"

#include <memory>

class CreateCodeObjectImageService;
class ErrorLogService;
class PlatformIOProvider;
class ShareAppService;

// Writes export files into the run's own temporary folder, shares them and deletes them once the
// sheet has closed. The variants differ only in where a code's stored image lies.
class DeviceExportService : public ExportService {
public:
    // The files are made and written off the window's thread.
    QCoro::Task<ShareOutcome> exportTxt(QPointer<QQuickItem> context, CodeObjectList codes,
                                        std::optional<QString> name, Written written = {}) override;
    QCoro::Task<ShareOutcome> exportCsv(QPointer<QQuickItem> context, CodeObjectList codes,
                                        std::optional<QString> name, QStringList header,
                                        Written written = {}) override;
    QCoro::Task<ShareOutcome> exportImage(QPointer<QQuickItem> context, CodeObjectList codes,
                                          Written written = {}) override;
    QCoro::Task<> shareUrlWithText(QPointer<QQuickItem> context, QString text, QString url) override;
    // Copies the stored image when there is one, else renders the code; a failed rendering is
    // logged and leaves a 12-byte placeholder, so that a file still exists for sharing.
    QCoro::Task<> generateImageFile(std::shared_ptr<const CodeObject> code, QString file) override;

    // The bytes written when a code cannot be drawn.
    static QByteArray placeholderImage();

protected:
    DeviceExportService(std::shared_ptr<ShareAppService> share, std::shared_ptr<PlatformIOProvider> io,
                        std::shared_ptr<CreateCodeObjectImageService> renderer,
                        std::shared_ptr<ErrorLogService> errorLog);

    // The path of the code's image in this variant's store, when it has one.
    virtual std::optional<QString> storedImage(const CodeObject& code) const = 0;

    std::shared_ptr<PlatformIOProvider> io_;

private:
    QString fileName(const CodeObjectList& codes, const std::optional<QString>& name) const;
    QString temporaryPath(const QString& fileName) const;
    QCoro::Task<ShareOutcome> shareAndDelete(QPointer<QQuickItem> context, QList<ShareableFile> files,
                                             const Written& written);

    std::shared_ptr<ShareAppService> share_;
    std::shared_ptr<CreateCodeObjectImageService> renderer_;
    std::shared_ptr<ErrorLogService> errorLog_;
};
