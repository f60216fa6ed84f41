#include "document/textloader.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "system/charset.h"
#include "text/strutil.h"
#include "text/unicode.h"

namespace {

// A column of the sets taken is at most this many bytes long (a combining
// mark's bytes aside), so a line's first maxLength columns are within its
// kept bytes.
constexpr std::size_t MaxBytesPerColumn = 4;

std::string Plural(std::size_t n, const char* one, const char* many) {
    return IntToStr(static_cast<std::int32_t>(n)) + (n == 1 ? one : many);
}

// A kept line: where its bytes are in TRawLines::Bytes.
struct TRawLine {
    std::size_t At = 0, Size = 0;
    bool Cut = false;
};

// The lines as read, the kept ones with the UTF-8 check over their bytes.
// Once a line does not fit (too many lines, or too many bytes in all) no
// later line is kept either.
struct TRawLines {
    TRawLines(std::size_t maxLines, std::size_t maxBytes) : maxLines(maxLines), maxBytes(maxBytes) {}

    // Takes every line the reader has; the ones past the limits are counted.
    void Take(TTextReader& reader, TLoadedText& out) {
        while (reader.Next(line)) {
            if (!full && lines.size() < maxLines && Bytes.size() + line.size() <= maxBytes) {
                scan.Feed(line);
                if (reader.LastCut()) scan.DropPending();
                lines.push_back({Bytes.size(), line.size(), reader.LastCut()});
                Bytes += line;
            } else {
                full = true;
                ++out.LinesLeftOut;
            }
        }
    }

    std::size_t maxLines, maxBytes;
    bool full = false;
    // The kept lines' bytes one after the other: one buffer, not one per
    // line, given up as a whole once the lines are decoded.
    std::string Bytes;
    std::vector<TRawLine> lines;
    TUtf8Scan scan;
    std::string line;
};

// A line's kept bytes as text: decoded, tabs as blanks, cut to the limit.
TText DecodeLine(TTextCodec& codec, std::string_view bytes, bool cut, std::size_t maxLength, TLoadedText& out) {
    TText line;
    out.BytesReplaced += codec.Decode(bytes, line, cut);
    // Every set taken writes a tab as the byte 09h (CharsetName checks it).
    if (bytes.find('\t') != std::string_view::npos) std::replace(line.begin(), line.end(), U'\t', U' ');
    if (cut || line.size() > maxLength) ++out.LinesCut;
    if (line.size() > maxLength) line = TextPrefix(line, maxLength);
    if (line.capacity() > line.size() + line.size() / 4 + 16) line.shrink_to_fit();
    return line;
}

}  // namespace

bool LoadText(const TPieceSource& source, const TLoadLimits& limits, const std::string& chosen, bool forced,
              TLoadedText& out) {
    out = TLoadedText();
    const std::size_t lineBytes = limits.MaxLength * MaxBytesPerColumn;
    const std::size_t keptBytes = std::min(limits.MaxBytes, limits.MaxLines * lineBytes);
    // The kept lines with CR LF ends, then the look-ahead.
    const std::size_t readLimit = keptBytes + 2 * limits.MaxLines + limits.LookAhead;
    TTextReader reader(lineBytes);
    TRawLines raw(limits.MaxLines, keptBytes);
    std::string piece;
    std::size_t total = 0;
    std::size_t fullAt = 0;  // bytes read when the first line was left out
    while (true) {
        if (!source(piece)) return false;
        total += piece.size();
        if (piece.empty()) reader.Finish();
        reader.Feed(piece);
        raw.Take(reader, out);
        if (piece.empty()) break;
        // After the end mark only one thing matters: whether any byte follows.
        if (reader.AtEndMark()) {
            if (reader.TextAfterEndMark()) break;
            continue;
        }
        if (raw.full && fullAt == 0) fullAt = total;
        if (total >= readLimit || (raw.full && total >= fullAt + limits.LookAhead)) {
            out.ReadStopped = total;
            reader.Finish();
            raw.Take(reader, out);
            break;
        }
    }
    if (reader.TextAfterEndMark()) out.EndMarkLine = reader.EndMarkLine();
    out.LineEnd = reader.FirstLineEnd();
    out.Charset = ContentCharset(chosen, forced, raw.scan);
    TTextCodec codec(out.Charset);
    out.Lines.reserve(raw.lines.size());
    const std::string_view bytes = raw.Bytes;
    for (const TRawLine& line : raw.lines)
        out.Lines.push_back(DecodeLine(codec, bytes.substr(line.At, line.Size), line.Cut, limits.MaxLength, out));
    std::string().swap(raw.Bytes);
    return true;
}

std::string LoadReport(const TLoadedText& text, std::size_t maxLength) {
    std::vector<std::string> parts;
    if (text.LinesLeftOut > 0)
        parts.push_back("Only the first " + IntToStr(static_cast<std::int32_t>(text.Lines.size())) +
                        " lines were loaded; " + (text.ReadStopped > 0 ? "at least " : "") +
                        Plural(static_cast<std::size_t>(text.LinesLeftOut), " more line was", " more lines were") +
                        " left out.");
    else if (text.ReadStopped > 0)
        parts.push_back("Reading stopped after " + IntToStr(static_cast<std::int32_t>(text.ReadStopped)) +
                        " bytes; the rest of the file was left out.");
    if (text.EndMarkLine > 0)
        parts.push_back("Text after an end-of-file mark (1Ah) in line " + IntToStr(text.EndMarkLine) +
                        " was left out.");
    if (text.LinesCut > 0)
        parts.push_back(Plural(static_cast<std::size_t>(text.LinesCut), " line was", " lines were") + " longer than " +
                        IntToStr(static_cast<std::int32_t>(maxLength)) + " characters and cut.");
    if (text.BytesReplaced > 0)
        parts.push_back(Plural(text.BytesReplaced, " byte", " bytes") + " not valid in " + text.Charset +
                        (text.BytesReplaced == 1 ? " was" : " were") + " replaced.");
    std::string report;
    for (const std::string& part : parts) report += (report.empty() ? "" : "\n") + part;
    return report;
}
