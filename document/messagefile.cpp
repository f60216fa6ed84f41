#include "document/messagefile.h"

#include <algorithm>

#include "platform/files.h"
#include "state/cmdargs.h"
#include "state/globals.h"
#include "text/linestore.h"
#include "text/strutil.h"

namespace {

constexpr char KludgeMark = '\x01';
constexpr char MsgPidStart[] = "\x01MSGPID";

std::string Plural(int n, const char* one, const char* many) { return IntToStr(n) + (n == 1 ? one : many); }

// What the user is told when the file did not fit; empty when it did.
std::string CutMessage(const TLoadResult& result) {
    std::string message;
    if (result.LinesLeftOut > 0)
        message = "Only the first " + IntToStr(Lines.Capacity()) + " lines were loaded; " +
                  Plural(result.LinesLeftOut, " more line was", " more lines were") + " left out.";
    if (result.LinesCut > 0) {
        if (!message.empty()) message += '\n';
        message += Plural(result.LinesCut, " line was", " lines were") + " longer than " +
                   IntToStr(TLineStore::MaxLineLength) + " characters and cut.";
    }
    return message;
}

// The kludge is written unless one of the leading kludge lines already is it.
bool NeedsMsgPidKludge() {
    if (WriteTearline) return false;
    for (int i = 1; i <= Lines.Count() && !Lines.LineRef(i).empty() && Lines.LineRef(i)[0] == KludgeMark; ++i)
        if (Lines.LineRef(i).starts_with(MsgPidStart)) return false;
    return true;
}

TFileError ErrorOf(TWriteResult result) {
    switch (result) {
    case TWriteResult::Ok: return TFileError::None;
    case TWriteResult::CreateFailed: return TFileError::Create;
    case TWriteResult::WriteFailed: break;
    }
    return TFileError::Write;
}

}  // namespace

std::string FileErrorMessage(TFileError error, const std::string& fileName) {
    switch (error) {
    case TFileError::None: return {};
    case TFileError::Read: return "Error reading file " + fileName + ".";
    case TFileError::Write: return "Error writing file " + fileName + ".";
    case TFileError::Create: return "Error creating file " + fileName + ".";
    }
    return {};
}

TLoadResult LoadLines(const std::string& bytes) {
    TLoadResult result;
    result.Loaded = true;
    Lines.Clear();
    TTextReader reader(bytes, TLineStore::MaxLineLength);
    MessageLineEnd = reader.FirstLineEnd();
    std::string line;
    while (reader.Next(line)) {
        if (Lines.Full()) {
            ++result.LinesLeftOut;
            continue;
        }
        if (reader.LastCut()) ++result.LinesCut;
        std::replace(line.begin(), line.end(), '\t', ' ');
        Lines.SetLine(Lines.Count() + 1, line);
    }
    result.Message = CutMessage(result);
    return result;
}

TLoadResult LoadFile(const std::string& fileName) {
    std::string bytes;
    if (!fileName.empty() && !ReadFileBytes(fileName, bytes)) {
        TLoadResult failed;
        failed.Error = TFileError::Read;
        failed.Message = FileErrorMessage(failed.Error, fileName);
        return failed;
    }
    UndoLog.Clear();
    DeletedLines.Clear();
    TLoadResult result;
    if (fileName.empty()) {
        Lines.Clear();
        Lines.SetLine(1, " ");
        MessageLineEnd = TLineEnd::CrLf;
        result.Loaded = true;
    } else {
        result = LoadLines(bytes);
        WriteTearline = !NoTearlineArgument(ProgramArgs);
        if (WriteTearline) ReplaceTearline();
    }
    CurFileName = fileName;
    return result;
}

void ReplaceTearline() {
    const int last = std::max(Lines.Count(), 1);
    for (int index : {last, std::max(last - 1, 1)}) {
        std::string line = Lines.GetLine(index);
        if (line.starts_with("---")) line = Tearline;
        // Stored back even when unchanged: an empty text thereby gets its one line.
        Lines.SetLine(index, line);
    }
}

std::string MessageFileBytes() {
    const std::string lineEnd = LineEndBytes(MessageLineEnd);
    std::string bytes;
    if (NeedsMsgPidKludge()) bytes = MsgPidKludge + lineEnd;
    for (int i = 1; i <= Lines.Count(); ++i) bytes += Lines.LineRef(i) + lineEnd;
    return bytes;
}

TSaveResult WriteFile(const std::string& fileName) {
    TSaveResult result;
    result.Error = ErrorOf(WriteFileSafely(fileName, MessageFileBytes()));
    result.Written = result.Error == TFileError::None;
    result.Message = FileErrorMessage(result.Error, fileName);
    return result;
}

TSaveResult SaveFile() {
    if (CurFileName.empty()) {
        TSaveResult result;
        result.NeedsName = true;
        return result;
    }
    return WriteFile(CurFileName);
}

TSaveResult SaveFileAs(const std::string& fileName) {
    TSaveResult result = WriteFile(fileName);
    if (result.Written) CurFileName = fileName;
    return result;
}

std::string OverwritePromptText(const std::string& fileName) {
    return "File " + fileName + "\nalredy exists\nOK to overwrite it?";
}
