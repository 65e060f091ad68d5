/*
 * Gives each backend function the three things a transport needs to reach it: its callable name,
 * its REST path and the region that serves it. Each mapping switches over every function and falls
 * back to an empty string for a value outside the enumeration.
 */
#include "domain/backend/remote_function.h"

namespace RemoteFunctions {

QString name(RemoteFunction function) {
    switch (function) {
    case RemoteFunction::barcodeLookupV3:
        return QStringLiteral("barcodeLookupV3");
    case RemoteFunction::saveQrInfoV2:
        return QStringLiteral("saveQrInfoV2");
    case RemoteFunction::userReviewV2:
        return QStringLiteral("userReviewV2");
    case RemoteFunction::resultSurveyV2:
        return QStringLiteral("resultSurveyV2");
    case RemoteFunction::saveQrCodeUrlV2:
        return QStringLiteral("saveQrCodeUrlV2");
    case RemoteFunction::lotteryTicketLookUpV2:
        return QStringLiteral("lotteryTicketLookUpV2");
    }
    return {};
}

// The path drops the version suffix that the callable name carries. For example, barcodeLookupV3
// is called as "barcodeLookupV3" but posted to "/barcodeLookup" under "/v2". So the two transports
// can differ in version for the same value.
QString restPath(RemoteFunction function) {
    switch (function) {
    case RemoteFunction::barcodeLookupV3:
        return QStringLiteral("/barcodeLookup");
    case RemoteFunction::saveQrInfoV2:
        return QStringLiteral("/saveQrInfo");
    case RemoteFunction::userReviewV2:
        return QStringLiteral("/userReview");
    case RemoteFunction::resultSurveyV2:
        return QStringLiteral("/resultSurvey");
    case RemoteFunction::saveQrCodeUrlV2:
        return QStringLiteral("/saveQrCodeUrl");
    case RemoteFunction::lotteryTicketLookUpV2:
        return QStringLiteral("/lotteryTicketLookUp");
    }
    return {};
}

// The two lookup functions are served from "us-central1", and the four functions that save or send
// user data from "europe-west2". A new function must be added to one of these groups, or it gets
// an empty region.
QString region(RemoteFunction function) {
    switch (function) {
    case RemoteFunction::barcodeLookupV3:
    case RemoteFunction::lotteryTicketLookUpV2:
        return QStringLiteral("us-central1");
    case RemoteFunction::saveQrInfoV2:
    case RemoteFunction::userReviewV2:
    case RemoteFunction::resultSurveyV2:
    case RemoteFunction::saveQrCodeUrlV2:
        return QStringLiteral("europe-west2");
    }
    return {};
}

}  // namespace RemoteFunctions
