/*
 * Turns a left click in a signal window into a new, changed or removed annotation. EditAnnotation
 * converts the cursor's place to a second of the event trace's own window and looks for an
 * annotation there. ChooseText or EditText then runs a dialog and answers with a command and a
 * text. The block changes only after that answer, and then the windows are redrawn.
 */
#include "somniva/display/scoring/scoring_editors.h"

#include "somniva/support/texts.h"
#include "somniva/toolkit/creators.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

constexpr std::uint16_t cmRemove = 0xF000;
constexpr TCellGrid At{.Leading = 2};

// The first stands for a text that the scorer types.
const std::vector<std::string> StandardTexts = {
    "Custom annotation", "NAP START", "NAP END", "IN BED", "SLEEP MARK", "OUT OF BED", "W.C."};

// How a dialog ended, and with which text.
struct TAnswer {
    std::uint16_t Command;
    std::string Text;
};

// Null stands for a new annotation: the memo starts empty and there is no Remove button.
TAnswer EditText(const TAnnotationItem* existing)
{
    const auto dialog = NewCentredDialog(At(42, 13), " Edit Annotation ");
    const auto& memo = dialog->Add(
        NewMemo(At(1, 2), At(40, 6), existing ? existing->GetText() : "", WordWrap::On));
    dialog->Add(NewOkButton(At(7, 9)));
    if (existing)
        dialog->Add(NewButton(At(17, 9), "Remove", cmRemove));
    dialog->Add(NewCancelButton(At(27, 9)));
    const std::uint16_t command = dialog->Run();
    // The text is read while the dialog, whose view the memo is, still exists.
    return {command, memo.GetText()};
}

// The caller gets the same kind of answer from the list as from the memo, so it need not know
// which dialog came last.
TAnswer ChooseText(const std::string& scorer)
{
    const auto dialog = NewCentredDialog(At(29, 15), " New Annotation ");
    const auto& list = dialog->Add(NewListBox(At(1, 1), 25, 7, StandardTexts));
    dialog->Add(NewOkButton(At(5, 11)));
    dialog->Add(NewCancelButton(At(16, 11)));
    const std::uint16_t command = dialog->Run();
    // Choices count from 1, so this is the custom entry. The second dialog's answer replaces this
    // one's, its Cancel included.
    if (command == cmDlgOK && list.Choice() == 1)
        return EditText(nullptr);
    // A standard text is signed with at most the first ten characters of the scorer, as in "NAP
    // START by Scorer_1". A typed text gets no such ending.
    return {command, StandardTexts[list.Choice() - 1] + " by " + Trim(Slice(scorer, 0, 10))};
}

} // namespace

void EditAnnotation(TEdfSignalWindow& window, TInputEvent& event, TEventTrace& trace)
{
    TAnnotationBlock* block = trace.Block()->As<TAnnotationBlock>();
    if (!block || !window.Cursor() || !event.IsPress(mbLeftButton))
        return;
    // The click is used up from here on, even when the dialog is cancelled.
    event.What = evNothing;

    const TSignalWindow& events = trace.Owner();
    // The whole page lies before the events begin, so there is no second to annotate.
    if (events.TimeFrom(window, window.EndSeconds) < 0)
        return;

    // The margins and the first and last pages can reach beyond either file.
    const Extended time = window.TimeAt(window.Cursor()->GetState().X - window.Inner.X1);
    const int inWindow = Round(std::clamp<Extended>(time, 0, window.LengthSeconds));
    const int second = std::max(Round(events.TimeFrom(window, inWindow)), 0);
    const auto existing = block->InRange(second, second);
    const auto [command, text] =
        existing.empty() ? ChooseText(trace.EventLabel) : EditText(&existing.front());

    // A refused confirmation leaves removed false while the command is not cmDlgOK, so the next
    // test returns without a change.
    const bool removed =
        command == cmRemove &&
        ConfirmBox("Do you really want to remove this annotation?", DefaultAnswer::No);
    if (command != cmDlgOK && !removed)
        return;
    // An edit is a deletion followed by an insertion, and the new item gets the clicked second as
    // its time.
    if (!existing.empty())
        block->Delete(existing.front());
    if (!removed)
        block->Insert({Extended(second), text});
    window.Context().RedrawOthers(window);
    window.Redraw();
}

} // namespace somniva
