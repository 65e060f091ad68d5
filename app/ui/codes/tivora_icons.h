#pragma once

#include <QString>

// The glyphs of the app's icon set, by code point; each is drawn in "assets/icons/glyphs/<code point>.svg".
namespace TivoraIcons {
inline constexpr char32_t barcode = 0xE808;
inline constexpr char32_t bluesky = 0xE80B;
inline constexpr char32_t calendar = 0xE80E;
inline constexpr char32_t facebook = 0xE81F;
inline constexpr char32_t instagram = 0xE82A;
inline constexpr char32_t linkedin = 0xE82D;
inline constexpr char32_t location = 0xE82E;
inline constexpr char32_t email = 0xE830;
inline constexpr char32_t meCard = 0xE832;
inline constexpr char32_t phone = 0xE836;
inline constexpr char32_t sms = 0xE841;
inline constexpr char32_t snapchat = 0xE842;
inline constexpr char32_t spotify = 0xE843;
inline constexpr char32_t text = 0xE849;
inline constexpr char32_t viber = 0xE84C;
inline constexpr char32_t whatsapp = 0xE84D;
inline constexpr char32_t tiktok = 0xE84F;
inline constexpr char32_t wifi = 0xE850;
inline constexpr char32_t error = 0xE851;
inline constexpr char32_t twitter = 0xE854;
inline constexpr char32_t url = 0xE855;
inline constexpr char32_t vCard = 0xE856;

// The glyph's name for the "image://icon/" provider: "glyphs/e849".
inline QString iconName(char32_t glyph) {
    return QStringLiteral("glyphs/") + QString::number(static_cast<uint>(glyph), 16);
}
}  // namespace TivoraIcons
