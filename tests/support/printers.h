#pragma once

// How the framework's values print in a failed expectation, so it reads
// "(3, 1)" instead of a dump of bytes.

#include <ios>
#include <ostream>

#include "terminal/event.h"
#include "text/geometry.h"

inline void PrintTo(const TPoint& p, std::ostream* out) { *out << '(' << p.x << ", " << p.y << ')'; }

inline void PrintTo(const TRect& r, std::ostream* out) {
    *out << '[';
    PrintTo(r.a, out);
    *out << " .. ";
    PrintTo(r.b, out);
    *out << ')';
}

// The key code in hexadecimal (scan code high, character low) and the
// modifier bits.
inline void PrintTo(const TKeyDownEvent& k, std::ostream* out) {
    const auto flags = out->flags();
    *out << "key " << std::hex << std::showbase << k.keyCode << " mods " << static_cast<unsigned>(k.controlKeyState)
         << " scan " << static_cast<unsigned>(k.scanCode);
    out->flags(flags);
}

inline void PrintTo(const TEvent& e, std::ostream* out) {
    const auto flags = out->flags();
    *out << "what " << std::hex << std::showbase << e.what;
    out->flags(flags);
    if (e.what & evKeyDown) {
        *out << ' ';
        PrintTo(e.keyDown, out);
    } else if (e.what & evMouse) {
        *out << " at ";
        PrintTo(e.mouse.where, out);
        *out << " buttons " << static_cast<unsigned>(e.mouse.buttons);
    } else if (e.what & (evCommand | evBroadcast)) {
        *out << " command " << e.message.command;
    }
}
