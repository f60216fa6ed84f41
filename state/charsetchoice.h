#pragma once

// Which character set message files are read and written in, chosen once
// at start-up, in this order: the "-cs:" argument; else the last
// XLATLOCALSET of the GoldED configuration; else, when a GoldED
// configuration was found without one, the locale's set (as the mail
// reader itself does); else CP866. Each file's content may still overrule
// all but "-cs:" (ContentCharset).

#include <string>

struct TCharsetChoice {
    std::string Charset;  // a name CharsetName gave
    bool Forced = false;  // from "-cs:"
};

// The choice from its sources: argument, the set "-cs:" named (empty: no
// such argument); xlatLocalSet, GoldED's value as written (empty: none, or
// no configuration); localeCharset, LocaleCharset(). A value iconv does not
// know counts as not set.
TCharsetChoice ChooseCharset(const std::string& argument, bool goldedCfgFound, const std::string& xlatLocalSet,
                             const std::string& localeCharset);

// The value of the last XLATLOCALSET line of a GoldED configuration's
// bytes (the keyword opening the line after blanks, any case; one pair of
// double quotes around the value dropped); empty when there is none.
std::string XlatLocalSetValue(const std::string& cfgBytes);
// One line of it: true with the value when it is an XLATLOCALSET line.
bool XlatLocalSetLine(const std::string& line, std::string& value);
