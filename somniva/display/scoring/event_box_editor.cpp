/*
 * Turns a finished cursor drag into a change of the scoring. EditEventBox tries EditBlock for each
 * of three block types, and only the one that matches the trace goes on. The selected stretch is
 * trimmed to the page and the recording, then converted to the time of the event trace. The
 * direction of the drag decides between AddEvent and DeleteEvents, and a redraw follows only when
 * they report true.
 */
#include "somniva/display/scoring/scoring_editors.h"

#include "somniva/support/numbers.h"
#include "somniva/support/texts.h"
#include "somniva/toolkit/creators.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

// Times are in seconds. Code that moves Start must shorten Duration as well, or End moves along
// with it.
struct TPeriod {
    Extended Start, Duration;

    Extended End() const { return Start + Duration; }
};

// Both limits are allowed durations themselves. Plural is used in the question before a deletion.
struct TEventRules {
    Extended Shortest, Longest;
    std::string_view Plural;
};

constexpr TEventRules ApneaRules{10, 300, "apneas"};
constexpr TEventRules LimbMovementRules{0.5, 5, "PMLS's"};
constexpr TEventRules MarkedPeriodRules{0.01L, 2147483647, "marked areas"};

// Command links the dialog's result to Choice, so it must differ between the buttons of a form and
// from the command of Cancel.
template <typename Kind>
struct TKindButton {
    const char* Caption;
    TPoint Cell;
    std::uint16_t Command;
    input::KeyWord HotKey;
    Kind Choice;
};

// Sizes and places are in character cells, which AskKind converts. Focused must be the Choice of
// one of the buttons to have an effect.
template <typename Kind>
struct TKindDialog {
    std::string_view Title;
    TPoint Size, CancelCell;
    std::vector<TKindButton<Kind>> Buttons;
    Kind Focused;
};

const TKindDialog<TApneaKind> ApneaDialog{
    " Apnea Type ",
    {32, 15},
    {10, 11},
    {{"  Central  ", {2, 2}, 0xFF00, kbAltC, akCentral},
     {"   Mixed   ", {15, 2}, 0xFF01, kbAltM, akMixed},
     {"  Unknown  ", {2, 5}, 0xFF02, kbAltU, akUnknown},
     {"Obstructive", {15, 5}, 0xFF03, kbAltO, akObstructive},
     {"  HypApnea  ", {2, 8}, 0xFF04, kbAltH, akHypopnea}},
    akUnknown,
};

const TKindDialog<TLimbMovementKind> LimbMovementDialog{
    " Limb Movement Type ",
    {27, 9},
    {9, 5},
    {{"- arousal", {2, 2}, 0xFF11, kbGrayMinus, lkNoArousal},
     {"+ arousal", {14, 2}, 0xFF10, kbGrayPlus, lkArousal}},
    lkNoArousal,
};

// Builds the dialog from the form and looks up the command that ended it among the buttons. Cancel
// matches none of them and gives no item.
template <typename Item, typename Kind>
std::optional<Item> AskKind(const TKindDialog<Kind>& form, TPeriod period)
{
    const auto at = [](TPoint cell) { return Cells(cell.X, cell.Y); };
    const auto dialog = NewCentredDialog(at(form.Size), form.Title);
    for (const auto& button : form.Buttons) {
        auto& view =
            dialog->Add(NewButton(at(button.Cell), button.Caption, button.Command, button.HotKey));
        if (button.Choice == form.Focused)
            dialog->SetCurrent(&view);
    }
    dialog->Add(NewCancelButton(at(form.CancelCell)));

    const auto chosen = std::ranges::find(form.Buttons, dialog->Run(), &TKindButton<Kind>::Command);
    if (chosen == form.Buttons.end())
        return std::nullopt;
    return Item(period.Start, period.Duration, chosen->Choice);
}

std::optional<TApneaItem> NewItem(const TApneaBlock& /*block*/, TPeriod period)
{
    return AskKind<TApneaItem>(ApneaDialog, period);
}

std::optional<TLimbMovementItem> NewItem(const TLimbMovementBlock& /*block*/, TPeriod period)
{
    return AskKind<TLimbMovementItem>(LimbMovementDialog, period);
}

// AddEvent picks among these overloads by the type of the block. A marked period has no kinds, so
// nothing is asked and there is always an item.
std::optional<TMarkedPeriodItem> NewItem(const TMarkedPeriodBlock& /*block*/, TPeriod period)
{
    return TMarkedPeriodItem{period.Start, period.Duration};
}

// What lies between the cursor's two lines. It may overhang the page by less than half a second,
// but never the recording.
TPeriod SelectedPeriod(const TSignalWindow& window)
{
    const TDragShapeState& box = window.Cursor()->GetState();
    // The width is negative after a drag to the left: X = 300 and W = -100 give a start at 200 and
    // a width of 100.
    TPeriod period{window.TimeAt(std::min(box.X, box.X + box.W) - window.Inner.X1),
                   window.SecondsOf(std::abs(box.W))};
    // On a page from 60, a start at 59.7 rounds to 60 and stays. A start at 59.3 moves to 60, and
    // the duration shrinks by 0.7 so that the end keeps its place.
    if (Round(period.Start) < window.StartSeconds || period.Start < 0)
        period = {window.StartSeconds, period.End() - window.StartSeconds};
    if (Round(period.End()) > window.EndSeconds)
        period.Duration = window.EndSeconds - period.Start;
    // Comes after the page's check, because the half second of grace there could still reach past
    // the recording.
    if (period.End() > window.LengthSeconds)
        period.Duration = window.LengthSeconds - period.Start;
    return period;
}

// The event file has no place for what lies before its start.
TPeriod InEventFile(TPeriod period, const TSignalWindow& window, const TSignalWindow& events)
{
    period.Start = events.TimeFrom(window, period.Start);
    // A start of -3 with a duration of 10 becomes 0 with 7. A period wholly before the file gets a
    // negative duration, which HasAllowedDuration rejects as too short.
    return period.Start < 0 ? TPeriod{0, period.End()} : period;
}

// Shows the limit that was broken, so the caller has only to stop.
bool HasAllowedDuration(TPeriod period, const TEventRules& rules)
{
    const bool tooShort = period.Duration < rules.Shortest;
    if (!tooShort && period.Duration <= rules.Longest)
        return true;
    ShowMessage(" Error ", std::string("Selected period ") + (tooShort ? "< " : "> ") +
                               Trim(RealToShortStr(tooShort ? rules.Shortest : rules.Longest, 10)) +
                               " sec");
    return false;
}

// The duration is checked before the kind is asked for, and nothing is deleted until there is an
// item to put in. A cancelled dialog thus leaves the block as it was.
template <typename Block>
bool AddEvent(Block& block, TPeriod period, const TEventRules& rules)
{
    if (!HasAllowedDuration(period, rules))
        return false;
    const auto added = NewItem(block, period);
    if (!added)
        return false;
    // With the times as they are stored, so that no item is left at the new one's start.
    block.DeleteIf([&](const auto& item) {
        // Items that merely touch count as overlapping: a new one from 100 to 110 removes one from
        // 90 to 100, but not one that ends at 99.5.
        return item.Time() <= added->Time() + added->Duration() &&
               item.Time() + item.Duration() >= added->Time();
    });
    block.Insert(*added);
    return true;
}

// Only the plural of the rules matters here, as a box of any length may delete. The user is not
// asked when the range holds no events.
template <typename Block>
bool DeleteEvents(Block& block, TPeriod period, const TEventRules& rules)
{
    if (block.InRange(period.Start, period.End()).empty() ||
        !ConfirmBox("Delete ALL selected " + std::string(rules.Plural) + "/n/cWITHIN the box?",
                    DefaultAnswer::No))
        return false;
    // The first event that ends beyond the box stops the loop and stays.
    for (const auto* item = block.SetRange(period.Start, period.End());
         item && item->Time() + item->Duration() <= period.End(); item = block.Next())
        block.Delete(*item);
    return true;
}

template <typename Block>
void EditBlock(TEdfSignalWindow& window, TEventTrace& trace, const TEventRules& rules)
{
    Block* block = trace.Block()->As<Block>();
    if (!block)
        return;
    const TPeriod period = InEventFile(SelectedPeriod(window), window, trace.Owner());
    // Read from the cursor itself, since SelectedPeriod drops the sign of the width. A width of 0
    // counts as a drag to the right.
    const bool leftwards = window.Cursor()->GetState().W < 0;
    if (leftwards ? DeleteEvents(*block, period, rules) : AddEvent(*block, period, rules)) {
        window.Context().RedrawOthers(window);
        window.Redraw();
    }
}

} // namespace

void EditEventBox(TEdfSignalWindow& window, const TInputEvent& event, TEventTrace& trace)
{
    // Acts when the left button is no longer held, which is the end of the drag.
    if (!window.Cursor() || event.What != evMouseUp || (event.Buttons & mbLeftButton))
        return;
    // Each of these leaves a block of another type alone.
    EditBlock<TApneaBlock>(window, trace, ApneaRules);
    EditBlock<TLimbMovementBlock>(window, trace, LimbMovementRules);
    EditBlock<TMarkedPeriodBlock>(window, trace, MarkedPeriodRules);
}

} // namespace somniva
