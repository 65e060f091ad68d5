/*
 * Reads the picture's size from its header, refuses empty or oversized sources, then has the
 * reader decode straight to the scaled size.
 */
#include "ui/utilities/shown_picture.h"

#include <QImageReader>

QImage ShownPicture::decode(QIODevice& device, QSize shown, Fit fit, QString* error) {
    QImageReader reader(&device);
    const QSize source = reader.size();
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        return QImage();
    };
    if (!source.isValid() || source.isEmpty())
        return fail(QStringLiteral("not a picture: ") + reader.errorString());
    // The product is taken in 64 bits so two large sides cannot overflow int; 9000 × 8000 =
    // 72,000,000 is refused.
    if (qint64(source.width()) * source.height() > maxSourcePixels)
        return fail(QStringLiteral("%1 × %2 is more than %3 pixels").arg(source.width()).arg(source.height()).arg(maxSourcePixels));

    const QSize bound = shown.isValid() && !shown.isEmpty() ? shown : QSize(maxEdge, maxEdge);
    // Cover fills the bound and may pass it on one side: 4000 × 3000 in 1000 × 1000 becomes 1333 ×
    // 1000, while inside gives 1000 × 750.
    QSize target = source.scaled(bound, fit == Fit::cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    // Never larger than the picture itself.
    if (target.width() > source.width() || target.height() > source.height())
        target = source;
    reader.setScaledSize(target.expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull())
        return fail(QStringLiteral("not a picture: ") + reader.errorString());
    return image;
}
