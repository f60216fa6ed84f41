#include "document/textloader.h"

#include <utility>

#include "system/charset.h"
#include "text/strutil.h"

namespace {

// Every character of the sets taken is at most this many bytes long, so a
// line's first maxLength characters are always within its kept bytes.
constexpr std::size_t MaxBytesPerChar = 4;

std::string Plural(std::size_t n, const char* one, const char* many) {
    return IntToStr(static_cast<std::int32_t>(n)) + (n == 1 ? one : many);
}

struct TRawLine {
    std::string Bytes;
    bool Cut = false;
};

// The lines as read, the kept ones with the UTF-8 check over their bytes.
struct TRawLines {
    // Takes every line the reader has; the ones past maxLines are counted.
    void Take(TTextReader& reader, std::size_t maxLines, TLoadedText& out) {
        std::string line;
        while (reader.Next(line)) {
            if (lines.size() < maxLines) {
                scan.Feed(line);
                if (reader.LastCut()) scan.DropPending();
                lines.push_back({std::move(line), reader.LastCut()});
            } else {
                ++out.LinesLeftOut;
            }
        }
    }

    std::vector<TRawLine> lines;
    TUtf8Scan scan;
};

// A line's kept bytes in CP866: converted (taken over as they are when the
// text is CP866 already), tabs as blanks, cut to the limit.
std::string ConvertLine(TCharsetConverter& converter, TRawLine& raw, std::size_t maxLength, TLoadedText& out) {
    std::string line;
    if (converter.Copies()) line = std::move(raw.Bytes);
    else out.CharsReplaced += converter.Convert(raw.Bytes, line, raw.Cut);
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', tab + 1)) line[tab] = ' ';
    if (raw.Cut || line.size() > maxLength) ++out.LinesCut;
    if (line.size() > maxLength) line.resize(maxLength);
    return line;
}

}  // namespace

bool LoadText(const TPieceSource& source, const TLoadLimits& limits, const std::string& chosen, bool forced,
              TLoadedText& out) {
    out = TLoadedText();
    const std::size_t maxBytes = limits.MaxLength * MaxBytesPerChar;
    // The kept lines with CR LF ends, then the look-ahead.
    const std::size_t readLimit = limits.MaxLines * (maxBytes + 2) + limits.LookAhead;
    TTextReader reader(maxBytes);
    TRawLines raw;
    std::string piece;
    std::size_t total = 0;
    while (true) {
        if (!source(piece)) return false;
        total += piece.size();
        if (piece.empty()) reader.Finish();
        reader.Feed(piece);
        raw.Take(reader, limits.MaxLines, out);
        if (piece.empty()) break;
        // After the end mark only one thing matters: whether any byte follows.
        if (reader.AtEndMark()) {
            if (reader.TextAfterEndMark()) break;
            continue;
        }
        if (total >= readLimit) {
            out.ReadStopped = total;
            reader.Finish();
            raw.Take(reader, limits.MaxLines, out);
            break;
        }
    }
    if (reader.TextAfterEndMark()) out.EndMarkLine = reader.EndMarkLine();
    out.LineEnd = reader.FirstLineEnd();
    out.Charset = ContentCharset(chosen, forced, raw.scan);
    TCharsetConverter converter(Cp866Charset, out.Charset);
    out.Lines.reserve(raw.lines.size());
    for (TRawLine& line : raw.lines) out.Lines.push_back(ConvertLine(converter, line, limits.MaxLength, out));
    return true;
}

std::string LoadReport(const TLoadedText& text, std::size_t maxLines, std::size_t maxLength) {
    std::vector<std::string> parts;
    if (text.LinesLeftOut > 0)
        parts.push_back("Only the first " + IntToStr(static_cast<std::int32_t>(maxLines)) + " lines were loaded; " +
                        (text.ReadStopped > 0 ? "at least " : "") +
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
    if (text.CharsReplaced > 0)
        parts.push_back(Plural(text.CharsReplaced, " character", " characters") +
                        " not in code page 866 replaced by the closest ones.");
    std::string report;
    for (const std::string& part : parts) report += (report.empty() ? "" : "\n") + part;
    return report;
}
