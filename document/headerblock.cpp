/*
 * Lifts the header off the top of the shared line store into six global values, leaving only the
 * text below it.
 */
#include "document/headerblock.h"

#include "text/linestore.h"
#include "text/unicode.h"

namespace {

// "■", CP866 FEh.
constexpr char32_t HeaderMark[] = U"\u25A0";

TText HeaderValue(int line) { return TextPrefix(Lines.GetLine(line), MaxHeaderValueLength); }

}  // namespace

void ClearHeaderValues() {
    for (TText* value : {&MsgFrom, &MsgFromAddr, &MsgTo, &MsgToAddr, &MsgSubj, &MsgArea})
        value->clear();
}

bool ReadHeaderBlock() {
    if (Lines.Count() < 1 || Lines.LineRef(1) != HeaderMark) return false;
    MsgFrom = HeaderValue(2);
    MsgFromAddr = HeaderValue(3);
    MsgTo = HeaderValue(4);
    // The mail reader appends the recipient's domain; the view shows the address alone.
    MsgToAddr = HeaderValue(5);
    // With no "@", find gives npos and substr keeps the whole value.
    MsgToAddr = MsgToAddr.substr(0, MsgToAddr.find(U'@'));
    MsgSubj = HeaderValue(6);
    MsgArea = HeaderValue(7);
    for (int i = 0; i < HeaderBlockLines; ++i) Lines.DeleteLine(1);
    return true;
}
