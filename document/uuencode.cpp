#include "document/uuencode.h"

#include <cstdint>

#include "text/strutil.h"

namespace {

const std::string CrLf = "\r\n";

// Bytes per data line: 45 bytes make 60 characters.
constexpr std::size_t ChunkSize = 45;

char UueChar(unsigned value) { return value == 0 ? '`' : static_cast<char>(value + 32); }

}  // namespace

std::string UueLine(const std::string& chunk) {
    std::string line(1, static_cast<char>(32 + chunk.size()));
    const auto byte = [&chunk](std::size_t i) -> unsigned {
        return i < chunk.size() ? static_cast<std::uint8_t>(chunk[i]) : 0u;
    };
    for (std::size_t i = 0; i < chunk.size(); i += 3) {
        const unsigned b1 = byte(i), b2 = byte(i + 1), b3 = byte(i + 2);
        line += UueChar(b1 >> 2);
        line += UueChar(((b1 & 3) << 4) | (b2 >> 4));
        line += UueChar(((b2 & 15) << 2) | (b3 >> 6));
        line += UueChar(b3 & 63);
    }
    return line;
}

std::string EncodeUue(const std::string& data, const std::string& path) {
    const std::string name = BaseName(path);
    std::string out = CrLf + "section 1 of file " + name + " <DudUziv By Palvor>";
    out += CrLf + "begin 644 " + name;
    // No data line for 0 bytes: standard decoders stop at such a line and
    // then want "end", so the grave-accent line alone closes the data.
    for (std::size_t pos = 0; pos < data.size(); pos += ChunkSize) out += CrLf + UueLine(data.substr(pos, ChunkSize));
    out += CrLf + "`" + CrLf + "end" + CrLf;
    return out;
}
