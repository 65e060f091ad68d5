#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The stored type tag of a record; stored by member name.
enum class CodeObjectDataType {
    text,
    calendar,
    email,
    facebook,
    instagram,
    phoneNumber,
    sms,
    spotify,
    twitter,
    url,
    vcard,
    viber,
    whatsapp,
    wifi,
    location,
    contact,
    snapchat,
    tiktok,
    bluesky,
    linkedin,
    productBarcode,
    barcodeEan8,
    barcodeEan13,
    barcodeUpcA,
    barcodeUpcE,
    undefined,
};

namespace CodeObjectDataTypes {

QString toString(CodeObjectDataType type);
std::optional<CodeObjectDataType> fromString(QStringView name);
// The member's fixed number (text 0 … linkedin 19, productBarcode 100 … barcodeUpcE 104, undefined 999).
int number(CodeObjectDataType type);
// The numbers of the retail-barcode members, as a new list.
QList<int> barcodeTypes();

}  // namespace CodeObjectDataTypes
