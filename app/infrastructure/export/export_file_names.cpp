#include "infrastructure/export/export_file_names.h"

#include "platform/files/file_name_sanitizer.h"

namespace ExportFileNames {

namespace {

const QString appName = QStringLiteral("Tivora");
constexpr qsizetype maxUnits = 24;
// Room kept for the extension, so that every export file name stays within 255 bytes.
const QString longestExtension = QStringLiteral(".jpeg");

}  // namespace

QString getFileName(const QString& name) {
    return name.size() > maxUnits ? name.left(maxUnits) : name;
}

QString titleName(const QString& title) {
    QString name = getFileName(FileNameSanitizer::sanitize(title));
    // A cut between the two halves of a surrogate pair would leave half a character.
    if (!name.isEmpty() && name.back().isHighSurrogate())
        name.chop(1);
    // A cut after a word leaves a blank before the extension.
    name = name.trimmed();
    return name.isEmpty() ? appName : name;
}

QString numberedName(const QString& title, int number, const QString& extension) {
    const QString sanitized = FileNameSanitizer::sanitize(title);
    const QString suffix = QLatin1Char('_') + QString::number(number);
    return FileNameSanitizer::fit(sanitized.isEmpty() ? appName : sanitized, suffix + extension) + suffix;
}

QString datedName(const std::optional<QString>& name, const DateTime& today) {
    const QString day = QLatin1Char('_') + today.format(QStringLiteral("yyyy_MM_dd"));
    const QString base = name ? FileNameSanitizer::fit(FileNameSanitizer::sanitize(*name), day + longestExtension)
                              : appName;
    return (base.isEmpty() ? appName : base) + day;
}

}  // namespace ExportFileNames
