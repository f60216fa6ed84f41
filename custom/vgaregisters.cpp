#include "custom/vgaregisters.h"

#include "ui/program.h"
#include "state/config.h"
#include "state/globals.h"

std::array<TRgb, 8> VgaRegisterColors(const TVgaColors& colors) {
    // A value above 63 cannot come from the dialog; an edited configuration
    // file could hold one, and the DAC would only see its low six bits.
    const auto scale = [](std::uint8_t v) {
        return static_cast<std::uint8_t>((v & VgaComponentMax) * 255 / VgaComponentMax);
    };
    std::array<TRgb, 8> regs{};
    for (std::size_t i = 0; i < regs.size(); ++i)
        regs[i] = TRgb{scale(colors[3 * i]), scale(colors[3 * i + 1]), scale(colors[3 * i + 2])};
    return regs;
}

void ApplyVgaPalette(const TVgaColors& colors) {
    if (Application != nullptr) Application->SetVgaRegisters(VgaRegisterColors(colors));
}

void SetVideoMode(std::uint16_t /*mode*/) { ApplyVgaPalette(EditorOptions.VgaPalette); }
