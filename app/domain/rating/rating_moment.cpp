/*
 * Maps each rating moment to the fixed text that analytics records as the prompt's source.
 */
#include "domain/rating/rating_moment.h"

QString ratingMomentSource(RatingMoment moment) {
    // The switch has no default, so the compiler's unhandled-enumerator warning can flag a new
    // moment left without text.
    switch (moment) {
    case RatingMoment::after_scan_qr:
        return QStringLiteral("QR result found");
    case RatingMoment::after_scan_barcode:
        return QStringLiteral("Barcode result found");
    case RatingMoment::after_create_qr:
        return QStringLiteral("Finish QR creation");
    case RatingMoment::after_create_barcode:
        return QStringLiteral("Finish Barcode creation");
    case RatingMoment::requested_by_user:
        return QStringLiteral("Settings button");
    case RatingMoment::after_share:
        return QStringLiteral("Export read code");
    case RatingMoment::after_share_created_qr:
        return QStringLiteral("Export created QR code");
    case RatingMoment::after_share_created_barcode:
        return QStringLiteral("Export created Barcode");
    case RatingMoment::open_code_history:
        return QStringLiteral("Open code from history");
    }
    // Reached only for a value outside the enumerators, such as a cast integer; it then gives an
    // empty string.
    return {};
}
