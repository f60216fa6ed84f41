#pragma once

// TView: a rectangle of the screen that draws itself and reacts to events.
// Every view but the root lives in a group (its owner), which owns it and
// destroys it. Coordinates of a view are relative to its owner's top-left
// cell; `origin` is where the view stands, `size` how big it is.
//
// Colours: a view draws with colour numbers of its own palette (GetPalette);
// MapColor follows the owner chain up to the application palette, whose
// entries are attribute bytes.
//
// Drawing: Draw paints the whole view through WriteLine/WriteBuf/WriteChar/
// WriteStr; these write into the screen buffer of the root group, clipped by
// every owner and by the views standing in front. Draw is only ever called
// through DrawView, so a hidden or locked view costs nothing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/commands.h"
#include "ui/commandset.h"
#include "ui/drawbuffer.h"
#include "terminal/event.h"
#include "text/geometry.h"
#include "ui/palette.h"

class TGroup;

// State flags (TView::state).
enum : std::uint16_t {
    sfVisible = 0x0001,
    sfCursorVis = 0x0002,
    sfCursorIns = 0x0004,   // overwrite mode: the cursor shows as a block
    sfShadow = 0x0008,
    sfActive = 0x0010,      // inside the active window (or the program)
    sfSelected = 0x0020,    // the current view of its owner
    sfFocused = 0x0040,     // selected, and every owner is focused too
    sfDragging = 0x0080,
    sfDisabled = 0x0100,
    sfModal = 0x0200,
    sfDefault = 0x0400,
    sfExposed = 0x0800,     // in a chain of visible owners that reaches the screen
};

// Options (TView::options).
enum : std::uint16_t {
    ofSelectable = 0x0001,
    ofTopSelect = 0x0002,   // selecting it brings it to the front
    ofFirstClick = 0x0004,  // the click that selects it is also handled
    ofFramed = 0x0008,      // the owner's frame draws a line around it
    ofPreProcess = 0x0010,  // sees focused events before the focused view
    ofPostProcess = 0x0020, // sees focused events after the focused view
    ofBuffered = 0x0040,    // accepted for compatibility; groups draw directly
    ofTileable = 0x0080,
    ofCenterX = 0x0100,     // centred in the owner when inserted
    ofCenterY = 0x0200,
    ofCentered = ofCenterX | ofCenterY,
    ofValidate = 0x0400,
};

// Grow modes (TView::growMode): which edges follow the owner's when it is
// resized; gfGrowRel scales instead (windows on a desktop).
enum : std::uint8_t {
    gfGrowLoX = 0x01,
    gfGrowLoY = 0x02,
    gfGrowHiX = 0x04,
    gfGrowHiY = 0x08,
    gfGrowAll = 0x0F,
    gfGrowRel = 0x10,
};

// Drag modes (TView::dragMode and DragView): what a drag may do and which
// edges of the limits rectangle the view may not cross.
enum : std::uint8_t {
    dmDragMove = 0x01,
    dmDragGrow = 0x02,
    dmLimitLoX = 0x10,
    dmLimitLoY = 0x20,
    dmLimitHiX = 0x40,
    dmLimitHiY = 0x80,
    dmLimitAll = 0xF0,
};

// Where a view is when a group routes focused events (TGroup::phase).
enum class TPhase : std::uint8_t { Focused, PreProcess, PostProcess };

// The attribute of a cell covered by a shadow.
constexpr std::uint8_t kShadowAttr = 0x08;
constexpr TPoint kShadowSize{2, 1};

class TView {
public:
    explicit TView(const TRect& bounds);
    virtual ~TView();
    TView(const TView&) = delete;
    TView& operator=(const TView&) = delete;

    // This view as a group, or nullptr. The drawing and focus paths ask it
    // for every row and event; a dynamic_cast there costs more.
    virtual TGroup* AsGroup() { return nullptr; }
    virtual const TGroup* AsGroup() const { return nullptr; }

    // ---- geometry
    TRect GetBounds() const;               // in the owner's coordinates
    TRect GetExtent() const;               // (0,0)-size
    TRect GetClipRect() const;             // the part inside every owner, own coordinates
    // Sets the bounds without drawing (used by ChangeBounds).
    void SetBounds(const TRect& bounds);
    // Takes new bounds and redraws; groups also move their subviews.
    virtual void ChangeBounds(const TRect& bounds);
    // Works out the bounds after the owner changed size by `delta`, by growMode.
    virtual void CalcBounds(TRect& bounds, TPoint delta);
    // The smallest and largest size the view accepts. Default: 0x0 to the
    // owner's size (no owner: a very large size).
    virtual void SizeLimits(TPoint& min, TPoint& max);
    // Moves/resizes to `bounds` (size held inside SizeLimits) and redraws
    // what changed.
    void Locate(TRect bounds);
    void MoveTo(int x, int y);
    void GrowTo(int x, int y);
    // Moves (dmDragMove) or resizes (dmDragGrow) the view interactively:
    // with the mouse when `event` is a mouse press (until the button is
    // released), else with the keyboard: arrows move (Ctrl: by 8), Shift or
    // grow-only mode arrows resize, Home/End/PgUp/PgDn go to the limits,
    // Enter accepts, Esc puts the view back. `limits` is in the owner's
    // coordinates; the dmLimit bits of `mode` say which edges hold.
    void DragView(TEvent& event, std::uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize);

    TPoint MakeGlobal(TPoint local) const;
    TPoint MakeLocal(TPoint global) const;
    bool MouseInView(TPoint globalWhere) const;
    bool ContainsMouse(const TEvent& event) const;

    // ---- drawing
    virtual void Draw();
    void DrawView();
    // Visible and in a chain of visible owners that reaches the screen.
    bool Exposed() const;
    // Whether cell (x, y) of the view reaches the screen uncovered.
    bool IsCellVisible(int x, int y) const;
    // Moves what the view shows up by `by` rows (down when negative), as
    // when its content scrolls, so that only the rows coming in need drawing
    // (ui/viewscroll.cpp). Only when the whole view reaches the screen
    // uncovered (nothing in front of it, no shadow on it, no owner locked)
    // and |by| < size.y; false when nothing moved: draw it all then.
    bool MoveShownRows(int by);
    // Writes cells of a w x h block given row after row (w cells each).
    void WriteBuf(int x, int y, int w, int h, const TCell* buf);
    void WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buf) {
        WriteBuf(x, y, w, h, buf.Data(std::max(w, 0) * std::max(h, 0)));
    }
    // Writes the first w cells of `buf` on each of h rows.
    void WriteLine(int x, int y, int w, int h, const TDrawBuffer& buf);
    // `color` is a colour number of this view's palette (mapped here).
    void WriteChar(int x, int y, std::uint8_t ch, std::uint8_t color, int count);
    void WriteStr(int x, int y, const std::string& str, std::uint8_t color);

    // ---- colours
    // Pre: the returned palette outlives the call (a static or a member).
    virtual const TPalette& GetPalette() const;
    // Attribute for colour number `color` of this view, through the owners.
    std::uint8_t MapColor(std::uint8_t color) const;
    // Both bytes of a colour pair mapped: low byte and high byte.
    TColorPair GetColor(TColorPair color) const;

    // ---- cursor (position in view coordinates; shown only while focused)
    void SetCursor(int x, int y);
    void ShowCursor();
    void HideCursor();
    void NormalCursor();   // underline shape (insert mode)
    void BlockCursor();    // block shape (overwrite mode)

    // ---- events
    // Base handling: a mouse press on a selectable view selects it (and is
    // consumed unless ofFirstClick).
    virtual void HandleEvent(TEvent& event);
    // Next event for this view's modal loop; asks the owner (the program
    // supplies them).
    virtual void GetEvent(TEvent& event);
    // Queues an event to be delivered before any new input.
    virtual void PutEvent(const TEvent& event);
    void ClearEvent(TEvent& event);
    // Waits for the next mouse event in `mask`; false when the button was
    // released first (the release is returned in event).
    bool MouseEvent(TEvent& event, std::uint16_t mask);
    // Waits for the next key press.
    void KeyEvent(TEvent& event);

    // ---- state
    virtual void SetState(std::uint16_t aState, bool enable);
    bool GetState(std::uint16_t aState) const { return (state & aState) == aState; }
    void Select();
    // Selects the view and every owner, if the current views let go of the
    // focus (Valid(cmReleasedFocus)). Returns whether the focus moved here.
    bool Focus();
    void Show();
    void Hide();
    // Brings the view in front of its siblings (drawing order only).
    void MakeFirst();
    // Moves the view to stand directly in front of `target` (just after it
    // in Tab order); nullptr puts it at the back (first in Tab order).
    void PutInFrontOf(TView* target);

    virtual std::uint16_t GetHelpCtx();
    // Whether the view may be closed/left for `command` (cmValid after
    // construction, cmQuit, cmClose, cmOK, cmReleasedFocus...).
    virtual bool Valid(std::uint16_t command);

    // ---- modal execution
    // Runs the view's own modal loop; plain views have none and return cmCancel.
    virtual std::uint16_t Execute();
    // Ends the innermost modal loop that contains this view with `command`.
    virtual void EndModal(std::uint16_t command);
    // The innermost view running a modal loop (the program when none).
    TView* TopView();
    // True when the program asked every modal loop to end (termination).
    virtual bool ModalAborted() const;

    // ---- data records (dialogs): a view's record is DataSize() bytes.
    virtual std::size_t DataSize();
    virtual void GetData(void* rec);
    virtual void SetData(const void* rec);
    // Alignment of the record's field (a dialog places each control's
    // field at the next offset of this alignment, as a C++ struct does).
    virtual std::size_t DataAlign() { return 1; }

    // ---- commands: one program-wide set of enabled commands. A change is
    // remembered and broadcast as cmCommandSetChanged from the idle step.
    static bool CommandEnabled(std::uint16_t command);
    static void EnableCommand(std::uint16_t command);
    static void DisableCommand(std::uint16_t command);
    static void EnableCommands(const TCommandSet& commands);
    static void DisableCommands(const TCommandSet& commands);
    static void GetCommands(TCommandSet& commands);
    static void SetCommands(const TCommandSet& commands);
    static void SetCmdState(const TCommandSet& commands, bool enable);
    // Set when the enabled commands changed; the idle step clears it.
    static bool commandSetChanged;

    // Neighbours in the owner's Tab order (nullptr at the ends / no owner).
    TView* NextView() const;
    TView* PrevView() const;

    // ---- fields
    TGroup* owner = nullptr;   // set by TGroup::Insert
    TPoint origin;
    TPoint size;
    TPoint cursor;
    std::uint8_t growMode = 0;
    std::uint8_t dragMode = dmLimitLoY;
    std::uint16_t helpCtx = hcNoContext;
    std::uint16_t state = sfVisible;
    std::uint16_t options = 0;
    std::uint16_t eventMask = evMouseDown | evKeyDown | evCommand;

    // The modal view ExecView is running (program-wide; saved and restored
    // around each modal loop).
    static TView* theTopView;

private:
    friend class TGroup;
    // Holds the size of `bounds` inside SizeLimits (its top-left stays).
    void ClampToSizeLimits(TRect& bounds);
    // Writes one clipped run of cells of row y (view coordinates).
    void WriteRun(int x, int y, int count, const TCell* cells);
};

// Sends an event to `receiver` at once and returns the view that handled it
// (cleared it), or nullptr when nobody did. `infoPtr` is borrowed for the call.
TView* Message(TView* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr);
