/*
 * Fills the program-wide text from a message file's bytes and turns it back into bytes, keeping
 * the line end and character set a save must reuse. A load passes through LoadFrom, which collects
 * everything in locals and touches Lines only once the read has worked; LoadFile then renews the
 * undo stores, the current name and the record of the file on disk. A save passes through
 * WriteFile, which takes its bytes from MessageFileBytes. WriteFile does not itself ask
 * SaveLosesText, SaveReplacesNewer or UnwritableCharacters, so the caller must do that first.
 */
#include "document/messagefile.h"

#include <algorithm>
#include <utility>

#include "document/textloader.h"
#include "system/charset.h"
#include "system/cp866.h"
#include "system/filereader.h"
#include "system/files.h"
#include "state/cmdargs.h"
#include "state/globals.h"
#include "text/linestore.h"
#include "text/strutil.h"

namespace {

constexpr char32_t KludgeMark = U'\x01';
constexpr char32_t MsgPidStart[] = U"\x01MSGPID";
// The bytes read from the file at a time.
constexpr std::size_t PieceSize = 64 * 1024;

// Loads the text source gives into Lines, the program-wide text changed
// only when the whole read worked.
TLoadResult LoadFrom(const TPieceSource& source) {
    TLoadResult result;
    TLoadedText text;
    TLoadLimits limits;
    limits.MaxLines = static_cast<std::size_t>(Lines.Capacity());
    limits.MaxLength = TLineStore::MaxLineLength;
    if (!LoadText(source, limits, ChosenCharset, CharsetForced, text)) return result;
    result.Loaded = true;
    Lines.Clear();
    for (TText& line : text.Lines) Lines.SetLine(Lines.Count() + 1, std::move(line));
    // What was read is the file's own: saved as it came until edited.
    Lines.ForgetChanges();
    MessageLineEnd = text.LineEnd;
    MessageCharset = text.Charset;
    result.LinesLeftOut = text.LinesLeftOut;
    result.LinesCut = text.LinesCut;
    result.EndMarkLine = text.EndMarkLine;
    result.Complete = text.Complete();
    result.Message = LoadReport(text, limits.MaxLength);
    return result;
}

// A backup beside the file (or in ProgramDir) means a save was cut short:
// the user is told where the old text is.
void AddBackupNote(const std::string& fileName, std::string& message) {
    const std::string backup = FoundBackup(fileName, ProgramDir);
    if (backup.empty()) return;
    message += (message.empty() ? "" : "\n") + std::string("A save of this file was cut short;") +
               "\nthe old text may be in " + backup + ".";
}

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
    case TFileError::Refused: break;
    }
    return {};
}

TLoadResult LoadLines(const std::string& bytes) {
    bool given = false;
    // The first call hands over all the bytes and each later one an empty piece, both with true,
    // as there is no read that could fail.
    return LoadFrom([&](std::string& piece) {
        piece = given ? std::string() : bytes;
        given = true;
        return true;
    });
}

bool SaveLosesText(const std::string& fileName) {
    // LoadFile stored IncompleteSource expanded, so the name is expanded too before the two are
    // compared.
    return !IncompleteSource.empty() && ExpandPath(fileName) == IncompleteSource;
}

bool SaveReplacesNewer(const std::string& fileName) { return ChangedOnDisk(MessageOnDisk, fileName); }

TLoadResult LoadFile(const std::string& fileName) {
    TLoadResult result;
    // Taken before the read: a change made while it runs shows at the save.
    const TFileIdentity before = fileName.empty() ? TFileIdentity() : FileIdentityOf(fileName);
    if (fileName.empty()) {
        Lines.Clear();
        Lines.SetLine(1, U" ");
        MessageLineEnd = TLineEnd::Lf;
        MessageCharset = ChosenCharset;
        result.Loaded = true;
    } else {
        TFileReader file(fileName);
        result = LoadFrom([&](std::string& piece) { return file.Open() && file.Read(piece, PieceSize); });
        // This return comes before the assignments below, so after a failed read the name, the
        // undo stores and WriteTearline still fit the old text.
        if (!result.Loaded) {
            result.Error = TFileError::Read;
            result.Message = FileErrorMessage(result.Error, fileName);
            return result;
        }
        WriteTearline = !NoTearlineArgument(ProgramArgs);
        if (WriteTearline) ReplaceTearline();
        AddBackupNote(fileName, result.Message);
    }
    UndoLog.Clear();
    DeletedLines.Clear();
    CurFileName = fileName;
    MessageOnDisk = {fileName.empty() ? std::string() : ExpandPath(fileName), before};
    IncompleteSource = result.Complete ? std::string() : ExpandPath(fileName);
    return result;
}

void ReplaceTearline() {
    const int last = std::max(Lines.Count(), 1);
    // With 5 lines this visits 5 and then 4; with one line or none both indexes are 1. The second
    // pass then leaves the text as it is, since Tearline itself begins with three dashes and is
    // replaced by the same text.
    for (int index : {last, std::max(last - 1, 1)}) {
        TText line = Lines.GetLine(index);
        if (line.starts_with(U"---")) line = TextFromCp866(Tearline);
        // Stored back even when unchanged: an empty text thereby gets its one line.
        Lines.SetLine(index, line);
    }
}

std::size_t UnwritableCharacters() {
    TTextCodec codec(MessageCharset);
    std::size_t unwritable = 0;
    for (int i = 1; i <= Lines.Count(); ++i) unwritable += codec.Unwritable(Lines.LineRef(i));
    return unwritable;
}

std::string MessageFileBytes() {
    TTextCodec codec(MessageCharset);
    const std::string lineEnd = LineEndBytes(MessageLineEnd);
    std::string bytes;
    // The kludge and the line ends are ASCII, which every set keeps.
    if (NeedsMsgPidKludge()) bytes = MsgPidKludge + lineEnd;
    // A line edited here loses the blanks at its end (the padding typing
    // leaves, the ends of reflowed and wrapped lines); the others keep
    // their bytes.
    for (int i = 1; i <= Lines.Count(); ++i) {
        // Encode adds to bytes, which already holds the earlier lines. In a single-byte set a
        // changed line "Hi" with two blanks behind it is written as two bytes, an untouched one as
        // four.
        codec.Encode(Lines.Changed(i) ? RTrim(Lines.LineRef(i)) : Lines.LineRef(i), bytes);
        bytes += lineEnd;
    }
    return bytes;
}

TSaveResult WriteFile(const std::string& fileName) {
    TSaveResult result;
    if (const std::optional<TRefusedLink> link = RefusedLink(fileName)) {
        result.Error = TFileError::Refused;
        result.Message = "Not saved: " + link->Link + " is a link of " + link->Owner +
                         " in a directory others may write to.";
        return result;
    }
    result.Error = ErrorOf(WriteFileSafely(fileName, MessageFileBytes(), TFileKind::User, ProgramDir));
    result.Written = result.Error == TFileError::None;
    result.Message = FileErrorMessage(result.Error, fileName);
    // Without this the program's own write would look like someone else's change at the next save.
    if (result.Written) RememberFile(MessageOnDisk, fileName);
    return result;
}

TSaveResult SaveFile() {
    if (CurFileName.empty()) {
        TSaveResult result;
        // Written and Error keep their defaults, so only NeedsName tells the caller why nothing
        // was saved.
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

std::string MessageTitle(std::size_t maxLength) {
    const std::string set = IsCp866(MessageCharset) ? std::string() : "[" + MessageCharset + "]";
    // The size test also keeps the unsigned subtraction below from wrapping round. "[UTF-8]" has 7
    // characters: with a maxLength of 20 the name gets up to 12, with 8 none, and with 7 or less
    // the set is dropped.
    if (set.empty() || set.size() >= maxLength) return CurFileName.substr(0, maxLength);
    if (CurFileName.empty()) return set;
    return CurFileName.substr(0, std::min(CurFileName.size(), maxLength - set.size() - 1)) + " " + set;
}

std::string OverwritePromptText(const std::string& fileName) {
    return "File " + fileName + "\nalredy exists\nOK to overwrite it?";
}

void SoftCrAsLatinH(TText& text) {
    // One character replaces one, so the text's length and columns stay valid.
    if (IsCp866(MessageCharset)) std::replace(text.begin(), text.end(), Cp866TextChar(0x8D), U'H');
}
