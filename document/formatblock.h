#pragma once

// The paragraph formatter: widening a line to a width by its word gaps,
// and reflowing a text into paragraphs aligned between margins. Pure
// text work; the gap rule is the message's (document/textrules.h).

#include <cstdint>
#include <string>
#include <vector>

#include "text/text.h"

// How the lines of a reflowed paragraph are aligned.
enum class TAlignKind : std::uint8_t { Left = 0, Right = 1, Justify = 2, Center = 3 };

// s widened with blanks to `width`: the blanks go into the word gaps in
// turn from the left (a gap is a separator of IsGapSeparator followed by a
// character that is not one), starting over at the first gap (which then takes two
// in a row); a line without a gap is padded at its end. Gaps are counted
// from just after the first non-blank, so indentation is left alone.
TText JustifyLine(TText s, int width);

// Phase 1: the words of text broken into lines of the margins, each word
// followed by one blank, the lines separated by CR LF. Blank, CR, LF and
// code 26 separate words; "!" ends its word. A hyphen is part of its word
// ("e-mail"), so only a hyphen between blanks is a word of its own.
// The first line starts counting at paragraphIndent, the others at
// leftMargin; a word that does not fit goes onto the next line.
TText BreakIntoLines(const TText& text, int paragraphIndent, int leftMargin, int rightMargin);

// Phase 2: each line of broken (CR LF separated) aligned by kind. The
// result's lines are separated by CR LF and end with one when endWithBreak.
TText AlignLines(const TText& broken, int paragraphIndent, int leftMargin, int rightMargin, TAlignKind kind,
                 bool endWithBreak);

// The quote prefix of a line: its leading quote mark and the blank after
// it (" AB> " of " AB> text"); empty for a line that is not a quote.
TText QuotePrefix(const TText& line);

// Lines as reflowed paragraphs. The lines fall into runs: consecutive lines
// with the same quote prefix, or consecutive lines with none. Each run is
// one paragraph, reflowed without its prefix between margins reduced by the
// prefix's length, and the prefix is written before each of its lines
// again, so quoted text stays quoted by the same mark. Empty lines (and
// quote lines with nothing after the prefix) end a run and stay as they are.
std::vector<TText> FormatLines(const std::vector<TText>& lines, int paragraphIndent, int leftMargin,
                               int rightMargin, TAlignKind kind);

// FormatLines on a text of lines separated by CR LF; the result ends with a
// line break when the text did.
TText FormatBlockText(const TText& text, int paragraphIndent, int leftMargin, int rightMargin, TAlignKind kind);
