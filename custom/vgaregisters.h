#pragma once

// The program's own shades of the eight basic text colours: the first eight
// VGA colour registers, kept in the options and shown by drawing attribute
// colours 0-7 with them. The terminal's own palette is never changed, so
// there is nothing to give back when the program ends or runs another one.

#include <array>
#include <cstdint>

#include "terminal/terminal.h"

// Registers 0-7, each red, green, blue on the VGA's 0..63 scale (the form
// of TEditorOptions::VgaPalette).
using TVgaColors = std::array<std::uint8_t, 24>;

// The largest value of one colour component.
inline constexpr int VgaComponentMax = 63;

// The colours the registers stand for, 0..63 stretched to 0..255.
std::array<TRgb, 8> VgaRegisterColors(const TVgaColors& colors);

// Draws attribute colours 0-7 with `colors` from now on; the whole screen
// is sent again at the next flush. Nothing happens without an application.
void ApplyVgaPalette(const TVgaColors& colors);

// The Editor Options' screen mode: the terminal's size is the user's, so no
// mode is switched; the saved colours are put in force again, as after a
// mode switch.
void SetVideoMode(std::uint16_t mode);
