/*
 * Declares the Wi-Fi form's eight values: encryption starts as "WPA2", hidden as false, the rest
 * empty.
 */
#pragma once

#include <QString>

// The values of the Wi-Fi form.
struct QrWifiFormModel {
    QString ssid;
    QString networkEncryption = QStringLiteral("WPA2");
    QString password;
    bool hidden = false;
    QString identity;
    QString anonymousIdentity;
    QString eapMethod;
    QString phase2Method;

    bool operator==(const QrWifiFormModel&) const = default;
};
