#pragma once

#include <QtGlobal>

#include <array>

// The two fixed palettes of the colour sheet, as opaque 32-bit ARGB values; the sheet keeps
// positions in them, not colours.
namespace CodeColourPalettes {
inline constexpr std::array<quint32, 10> foregroundColors{0xFF000000, 0xFFD42C8A, 0xFFC90E0E, 0xFF71C448, 0xFF8C8E9C,
                                                          0xFFA13FA7, 0xFF3146D6, 0xFFB76900, 0xFF008A81, 0xFF6D1529};
inline constexpr std::array<quint32, 10> backgroundColors{0xFFFFFFFF, 0xFFACACEF, 0xFFA7ECC0, 0xFFFFC2C2, 0xFFFFCBA8,
                                                          0xFFCEA4FF, 0xFFA4CFFF, 0xFFE07994, 0xFFCBC077, 0xFFC6C6C6};

// The colour's position in the palette, or 0 when the palette does not hold it.
inline int indexOf(const std::array<quint32, 10>& palette, quint32 color) {
    for (size_t index = 0; index < palette.size(); ++index)
        if (palette[index] == color)
            return static_cast<int>(index);
    return 0;
}
}  // namespace CodeColourPalettes
