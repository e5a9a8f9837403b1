#pragma once
// A font as a description gives it and as the drawing model keeps it: the
// platform makes its own font from this (and picks the installed face that
// stands for the named one).
#include <string>

namespace minaris {

struct FontDescription {
    // Pitch and family as a description's font gives them, the low two bits
    // the pitch and the high four the family.
    static constexpr int DefaultPitch = 0;
    static constexpr int FixedPitch = 1;
    static constexpr int VariablePitch = 2;
    static constexpr int DontCare = 0x00;
    static constexpr int Roman = 0x10;
    static constexpr int Swiss = 0x20;
    static constexpr int Modern = 0x30;
    static constexpr int Script = 0x40;
    static constexpr int Decorative = 0x50;

    std::string face;  // UTF-8
    int pixelSize = 16;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    int characterSet = 128;  // the Japanese one
    int pitchAndFamily = DefaultPitch | DontCare;

    int pitch() const { return pitchAndFamily & 0x03; }
    int family() const { return pitchAndFamily & 0xF0; }
    friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

// A control's font size in points as pixels: size × R × 254 / (S × 720), R the
// display's height in pixels and S its height in millimetres, both at the
// logical resolution (see displayResolution()): 96 to the inch, so 12 points
// are 16 pixels of positions and sizes.
int controlFontPixels(int points);

// The font a control starts with, and the one a form starts with.
FontDescription systemFontDescription();
FontDescription systemFixedFontDescription();

}  // namespace minaris
