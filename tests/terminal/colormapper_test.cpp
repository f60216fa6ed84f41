/*
 * Checks how text attributes become terminal colours: the mode is chosen by what the terminal can
 * do, then the attribute's low four bits give the foreground and the high four the background,
 * looked up in a VGA colour table.
 */
#include "terminal/colormapper.h"

#include <gtest/gtest.h>

#include "terminal/vgapalette.h"

TEST(ColorMapper, ModeByTerminalAbility) {
    EXPECT_EQ(ChooseColorMode(0x1000000, true), TColorMode::Direct);
    EXPECT_EQ(ChooseColorMode(256, true), TColorMode::Indexed256) << "no direct-colour description";
    EXPECT_EQ(ChooseColorMode(256, false), TColorMode::Indexed256);
    EXPECT_EQ(ChooseColorMode(16, false), TColorMode::Ansi16);
    EXPECT_EQ(ChooseColorMode(8, false), TColorMode::Ansi8);
}

// Indexes 0-15 follow the user's theme, so results start at 16. For AA 55 00 the nearest cube
// levels are 3, 1 and 0: 16 + 36*3 + 6*1 + 0 = 130.
TEST(ColorMapper, NearestOf256NeverUsesTheThemeColours) {
    struct { TRgb rgb; int index; } cases[] = {
        {{0, 0, 0}, 16}, {{255, 255, 255}, 231}, {{0, 0, 0xAA}, 19}, {{0xAA, 0x55, 0}, 130},
        {{0x55, 0x55, 0x55}, 240}, {{0xAA, 0xAA, 0xAA}, 248}, {{0x55, 0xFF, 0xFF}, 87}, {{8, 8, 8}, 232},
    };
    for (const auto& c : cases) EXPECT_EQ(NearestXterm256(c.rgb), c.index) << int(c.rgb.r) << "," << int(c.rgb.g) << "," << int(c.rgb.b);
}

TEST(ColorMapper, AttributeNibblesWithBrightBackgrounds) {
    const TColorTable vga = StandardVgaColors();
    EXPECT_EQ(MapAttribute(0x1E, vga, TColorMode::Direct), (TTermColor{0xFFFF55, 0x0000AA, false}));
    EXPECT_EQ(MapAttribute(0x00, vga, TColorMode::Direct), (TTermColor{8, 8, false})) << "black kept out of the theme range";
    EXPECT_EQ(MapAttribute(0xF0, vga, TColorMode::Indexed256), (TTermColor{16, 231, false}));
    // VGA order (blue 1, red 4) to ANSI (red 1, blue 4); bright background 8-15, no blink.
    EXPECT_EQ(MapAttribute(0x1E, vga, TColorMode::Ansi16), (TTermColor{11, 4, false}));
    EXPECT_EQ(MapAttribute(0xC1, vga, TColorMode::Ansi16), (TTermColor{4, 9, false}));
    // With eight colours, foreground 14 becomes colour 6, ANSI 3, plus bold for its brightness;
    // background 12 becomes 4, ANSI 1, and its brightness is lost.
    EXPECT_EQ(MapAttribute(0xCE, vga, TColorMode::Ansi8), (TTermColor{3, 1, true}));
    TColorTable custom = vga;
    custom[1] = TRgb{0x10, 0x20, 0x30};
    EXPECT_EQ(MapAttribute(0x10, custom, TColorMode::Direct).bg, 0x102030);
}

// The table built in one go must equal the single lookups in every mode, changed palette entries
// included.
TEST(ColorMapper, AllAttributesAtOnceMatchOneByOne) {
    TColorTable custom = StandardVgaColors();
    custom[1] = TRgb{0x10, 0x20, 0x30};
    custom[14] = TRgb{0x01, 0x02, 0x03};
    for (const TColorMode mode : {TColorMode::Direct, TColorMode::Indexed256, TColorMode::Ansi16, TColorMode::Ansi8}) {
        const std::array<TTermColor, 256> all = MapAttributes(custom, mode);
        for (int a = 0; a < 256; ++a)
            ASSERT_EQ(all[static_cast<std::size_t>(a)], MapAttribute(static_cast<std::uint8_t>(a), custom, mode))
                << "attribute " << a << ", mode " << static_cast<int>(mode);
    }
}
