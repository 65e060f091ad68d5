#pragma once

#include <QString>

// The backend functions. Each value's name is also the name of its callable function.
enum class RemoteFunction {
    barcodeLookupV3,
    saveQrInfoV2,
    userReviewV2,
    resultSurveyV2,
    saveQrCodeUrlV2,
    lotteryTicketLookUpV2,
};

namespace RemoteFunctions {
QString name(RemoteFunction function);
// The path after "/v2" of the REST transport.
QString restPath(RemoteFunction function);
// The region that serves the callable function.
QString region(RemoteFunction function);
}  // namespace RemoteFunctions
