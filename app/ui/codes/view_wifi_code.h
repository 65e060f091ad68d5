#pragma once

#include "ui/codes/view_bidimensional_code.h"

class WifiCode;

// The view record of Wi-Fi credentials.
class ViewWifiCode : public ViewCodeObjectType<ViewWifiCode, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;

    static std::shared_ptr<const ViewWifiCode> fromWifiCode(const std::shared_ptr<const WifiCode>& code,
                                                    CodeObjectDataSource dataSource);

    // Exact, case-sensitive lookups; a value outside the table is answered unchanged.
    static QString getNetworkEncryptionTranslation(const QString& value);
    static QString getEapMethodTranslation(const QString& value);
    static QString getPhase2MethodTranslation(const QString& value);

    // Never reached: joining a network reports no success.
    CodeActionReaction codeActionSuccessCallback() const override;
    // The alert that the error code calls for.
    CodeActionReaction codeActionErrorCallback(std::optional<int> errorCode) const override;
};
