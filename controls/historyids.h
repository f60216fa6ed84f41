#pragma once

// The history lists of the program's input lines. Fields with the same id
// share one list of recent texts.

#include "ui/historylist.h"

enum : THistoryId {
    hiFileName = 2,      // file names typed in the file dialog
    hiFindText = 10,     // search texts, shared by Find and Replace
    hiReplaceText = 11,  // replacement texts
};
