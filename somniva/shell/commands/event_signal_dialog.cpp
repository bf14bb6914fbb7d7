/*
 * Offers the events of the window's file that are not yet on the screen and makes a new trace of
 * the chosen one. An offer carries its number in the file, because the list leaves items out and
 * its rows do not match the file's numbering. The result is null when the file is empty, nothing
 * is left to offer, the user cancels or the block cannot be opened. Otherwise the caller owns the
 * new trace and has to put it in place, as the current one is only read here.
 */
#include "somniva/shell/commands/event_signal_dialog.h"

#include "somniva/display/scoring/scorer_labels.h"
#include "somniva/display/traces/event_trace_kinds.h"
#include "somniva/support/numbers.h"
#include "somniva/support/texts.h"
#include "somniva/toolkit/creators.h"
#include "somniva/toolkit/display_lines.h"
#include "somniva/toolkit/message_box.h"

#include <algorithm>

namespace somniva {
namespace {

// By event kind, from 1.
constexpr const char* EventKindNames[] = {" R&K stages   ", " Apnea scoring", " PMLS scoring ",
                                          " Annotation   "};

// Within the dialog's frame. A label as long as an event file holds takes two lines.
constexpr int CurrentLineLength = 52;

struct TOfferedEvent {
    int Number;
    TEventKind Kind;
    std::string Label;
};

// The kind has to pass IsOfferedKind first, since it is used as an index into the names.
std::string EventText(TEventKind kind, std::string_view label)
{
    return std::string(EventKindNames[kind - 1]) + " by " + Slice(label, 0, CutLabelLength);
}

// By the whole label, so that Scorer_1 does not stand for Scorer_12.
bool IsOnScreen(const TAnalysisWindow& window, const TEventHead& head)
{
    // The kind has to match too, as one scorer's stages and apneas may bear the same label. Blanks
    // at the end are ignored on both sides.
    return std::ranges::any_of(window.EventTraces(), [&](const TEventTrace* trace) {
        return trace->EventKind() == head.Type &&
               TrimRight(trace->Block()->GetName()) == TrimRight(head.Label);
    });
}

std::vector<TOfferedEvent> OfferedEvents(const TAnalysisWindow& window)
{
    std::vector<TOfferedEvent> events;
    // Ends at the first number without a header. If item 2 of 4 is on the screen, the offers have
    // the numbers 1, 3 and 4.
    for (int number = 1; const auto head = window.EventFile().ReadItemHeader(number); ++number) {
        if (IsOfferedKind(head->Type) && !IsOnScreen(window, *head))
            events.push_back({number, head->Type, Slice(head->Label, 0, CutLabelLength)});
    }
    return events;
}

// Needs at least one event. The result points into `events`, which must therefore outlive it, and
// is null after Cancel.
const TOfferedEvent* ChooseEvent(const std::vector<TOfferedEvent>& events,
                                 const TEventTrace* current)
{
    std::vector<std::string> items;
    for (const auto& [number, kind, label] : events)
        items.push_back(IntToStr(number, 3) + EventText(kind, label));
    // The whole label, on as many lines as it takes.
    const std::string currentText =
        current && IsOfferedKind(current->EventKind())
            ? TrimRight(std::string(EventKindNames[current->EventKind() - 1]) + " by " +
                        current->EventLabel)
            : "None";

    const TCellGrid at{.Leading = 2};
    const auto dialog = NewCentredDialog(Cells(54, 22), " Edit event signal ");
    dialog->Add(NewStaticText(at(1, 2), "Available event-signals:"));
    const auto& list = dialog->Add(NewListBox(at(1, 3), 50, 5, items));
    dialog->Add(NewStaticText(at(1, 10), "Current event-signal:"));
    const auto lines = CutIntoDisplayLines(currentText, CurrentLineLength, WordWrap::On);
    // Rows 11 and 12 are used at most, which keeps the text above the buttons in row 14.
    for (int row = 0; row < std::min(static_cast<int>(lines.size()), 2); ++row)
        dialog->Add(NewStaticText(at(1, 11 + row), lines[row].In(currentText)));
    dialog->Add(NewOkButton(at(15, 14)));
    dialog->Add(NewCancelButton(at(30, 14)));
    return dialog->RunUntilAccepted() ? &events[list.Choice() - 1] : nullptr;
}

} // namespace

bool IsOfferedKind(TEventKind kind)
{
    // Accepts the kinds that have an entry in EventKindNames, both ends included.
    return kind >= ekStages && kind <= ekAnnotations;
}

std::unique_ptr<TEventTrace> OpenEventTrace(TAnalysisWindow& window, int event,
                                            std::string_view label)
{
    TEventBlock* block = window.EventFile().OpenBlock(event);
    if (!block) {
        ShowMessage(" Error ", "Unable to create new signal");
        return nullptr;
    }
    // The block's own type code decides the sort of trace, not the kind that was read from the
    // header.
    auto trace = NewEventTrace(window, block->GetTypeCode());
    trace->Link(*block, label);
    return trace;
}

std::unique_ptr<TEventTrace> EditEventSignalDialog(TAnalysisWindow& window,
                                                   const TEventTrace* current)
{
    const std::vector<TOfferedEvent> events = OfferedEvents(window);
    // Tested before the empty list of offers, which an empty file gives as well; the other message
    // would then say that all signals are on the screen.
    if (window.EventFile().GetCount() == 0)
        ShowMessage(" Error ", "File contains no signals");
    else if (events.empty())
        ShowMessage(" Information ", "All available event signals are on screen/n");
    else if (const TOfferedEvent* chosen = ChooseEvent(events, current))
        return OpenEventTrace(window, chosen->Number, chosen->Label);
    return nullptr;
}

} // namespace somniva
