#pragma once

// The step of one command: everything the command journals is undone by
// one Undo. Nested scopes (a command sending another) share the outer step.

#include "document/document.h"

class TUndoStepScope {
public:
    explicit TUndoStepScope(TDocument& doc) : doc_(doc), opened_(doc.BeginUndoStep()) {}
    ~TUndoStepScope() {
        if (opened_) doc_.EndUndoStep();
    }
    TUndoStepScope(const TUndoStepScope&) = delete;
    TUndoStepScope& operator=(const TUndoStepScope&) = delete;

private:
    TDocument& doc_;
    bool opened_;
};
