#pragma once

// TGroup: a view made of subviews. It owns them (destroys them with itself
// unless they are removed first), draws them back to front, and routes
// events:
// - focused events (keys, commands) go first to the subviews with
//   ofPreProcess, then to the current (focused) subview, then to those with
//   ofPostProcess; `phase` tells a subview which pass it sees;
// - mouse events go to the front-most visible subview under the mouse;
// - broadcasts and anything else go to every subview in turn.
// Routing stops as soon as a view clears the event.
//
// Insertion order is the Tab order and the drawing order (later views stand
// in front); a view brought to the front (ofTopSelect) moves to the end.

#include <cstdint>
#include <functional>
#include <vector>

#include "terminal/screenbuffer.h"
#include "ui/view.h"

// How SetCurrent treats the views it selects.
enum class TSelectMode : std::uint8_t { Normal, Enter, Leave };

class TGroup : public TView {
public:
    explicit TGroup(const TRect& bounds);
    ~TGroup() override;

    TGroup* AsGroup() override { return this; }
    const TGroup* AsGroup() const override { return this; }

    // Takes ownership and puts the view in front. A selectable view becomes
    // current when the group has none yet, or when it has ofTopSelect (a new
    // window comes up active). ofCenterX/ofCenterY views are centred.
    void Insert(TView* view);
    // Takes ownership and puts `view` just before `target` in Tab order
    // (and behind it); target nullptr appends.
    void InsertBefore(TView* view, TView* target);
    // Unlinks the view; ownership goes back to the caller.
    void Remove(TView* view);
    // Unlinks and destroys the view.
    void Delete(TView* view);

    TView* First() const { return children_.empty() ? nullptr : children_.front(); }
    TView* Last() const { return children_.empty() ? nullptr : children_.back(); }
    TView* Current() const { return current; }
    const std::vector<TView*>& Children() const { return children_; }
    int IndexOf(const TView* view) const;

    // Makes `view` current (nullptr: none), moving sfSelected and sfFocused.
    void SetCurrent(TView* view, TSelectMode mode = TSelectMode::Normal);
    // Moves the focus to the next (or previous) visible, enabled, selectable
    // subview in Tab order, wrapping around, if the current one lets go.
    bool FocusNext(bool backwards);
    // Selects the next (previous) selectable subview without asking Valid.
    void SelectNext(bool backwards);

    // Calls f for each subview in Tab order.
    void ForEach(const std::function<void(TView*)>& f);
    // The first subview in Tab order for which f is true, or nullptr.
    TView* FirstThat(const std::function<bool(TView*)>& f) const;

    // Defers drawing: DrawView of the group or any subview inside it is
    // remembered and done once when the last Unlock comes.
    void Lock();
    void Unlock();
    bool Locked() const { return lockFlag_ > 0; }
    // Draws the group again completely.
    void Redraw();

    void Draw() override;
    void ChangeBounds(const TRect& bounds) override;
    void HandleEvent(TEvent& event) override;
    void SetState(std::uint16_t aState, bool enable) override;
    std::uint16_t GetHelpCtx() override;
    bool Valid(std::uint16_t command) override;

    // Runs `view` modally inside this group (inserting it for the time of
    // the run when it is not a subview yet), and returns the command that
    // ended it. The focus comes back where it was.
    std::uint16_t ExecView(TView* view);
    // The modal loop: gets and handles events until EndModal.
    std::uint16_t Execute() override;
    void EndModal(std::uint16_t command) override;

    // The subviews' records laid end to end in Tab order.
    std::size_t DataSize() override;
    void GetData(void* rec) override;
    void SetData(const void* rec) override;

    // The view that gets keys: the current subview, through nested groups.
    TView* FocusedLeaf();

    TView* current = nullptr;
    TPhase phase = TPhase::Focused;
    std::uint16_t endState = 0;
    // Only on the root group: the screen it draws into.
    TScreenBuffer* screen = nullptr;

private:
    friend class TView;
    friend class TChildren;
    void Link(TView* view, int index);
    void Unlink(TView* view);
    void RouteFocused(TEvent& event);
    void RoutePositional(TEvent& event);
    void RouteToAll(TEvent& event);
    // Notes a drawing that waits for Unlock (on this locked group).
    void NoteDeferredDraw() { drawPending_ = true; }

    std::vector<TView*> children_;
    // Counts the changes of children_, so a pass over the subviews sees at
    // a glance whether one may have gone meanwhile.
    std::uint32_t membership_ = 0;
    int lockFlag_ = 0;
    bool drawPending_ = false;
};
