/*
 * Lets the user put a trace together from added and subtracted signals of a file, name it and set
 * its filters. The editor works on its own list of components and writes it back with the label
 * only on OK, whereas the filter dialog is given the trace itself. The component list on the
 * screen mirrors the vector row by row, so both have to change together. Once the dialog has
 * closed, the filters are matched to the sample frequency that the trace then has.
 */
#include "somniva/shell/commands/edit_trace_dialog.h"

#include "somniva/shell/commands/filter_dialogs.h"
#include "somniva/support/numbers.h"
#include "somniva/support/screen/drawing.h"
#include "somniva/support/texts.h"
#include "somniva/toolkit/creators.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

enum : std::uint16_t { cmCompAdd = 0xFF00, cmCompSubtract, cmCompRemove, cmSetFilters };

constexpr TCellGrid Spaced{.Leading = 2};

class TTraceEditor {
public:
    TTraceEditor(TEdfTrace& edited, const TEdfFile& signalFile) : trace(edited), file(signalFile)
    {
        AddControls();
        // Goes past the checks in Add, so that what the trace already holds is taken over without
        // messages.
        for (const int component : trace.GetComponents())
            Append(component);
        EnableControls();
    }

    bool Run()
    {
        if (dialog->Run([this](std::uint16_t command) { return Handle(command); }) != cmDlgOK)
            return false;
        trace.SetComponents(components);
        // A label of blanks alone falls back to the trace's name; any other is kept as typed,
        // blanks included.
        trace.UserLabel = Trim(label->Text).empty() ? trace.Name : label->Text;
        return true;
    }

private:
    void AddControls()
    {
        signalList = &dialog->Add(NewListBox(Spaced(1, 2), 25, 8, SignalItems()));
        dialog->Add(NewButton(Spaced(29, 2), "  +  \x1A", cmCompAdd, '+'));
        dialog->Add(NewButton(Spaced(29, 5), "  -  \x1A", cmCompSubtract, '-'));
        remove = &dialog->Add(NewButton(Spaced(29, 8), "\x1B Del ", cmCompRemove, kbDel));
        componentList = &dialog->Add(NewListBox(Spaced(38, 2), 18, 8, {}));
        dialog->Add(NewStaticText(Cells(2, 15), "User defined label:"));
        label = &dialog->Add(NewScrollLine({2 * CharCellWidth(), 16 * CharCellHeight() + 2},
                                           trace.UserLabel, UserLabelLength, 40));
        dialog->Add(NewOkButton(Cells(16, 19)));
        dialog->Add(NewCancelButton(Cells(26, 19)));
        filters = &dialog->Add(NewButton(Cells(38, 19), "Set Filter(s)", cmSetFilters, kbAltS));
    }

    std::vector<std::string> SignalItems() const
    {
        std::vector<std::string> items;
        for (int signal = 1; signal <= file.GetCount(); ++signal)
            items.push_back(LabelOf(signal) + " " + RealToShortStr(FrequencyOf(signal), 6) + "Hz");
        return items;
    }

    // The result tells the dialog whether it may close. The commands of this editor keep it open,
    // and so does OK while there is no component.
    bool Handle(std::uint16_t command)
    {
        switch (command) {
        case cmCompAdd: Add(signalList->Choice()); break;
        case cmCompSubtract: Add(-signalList->Choice()); break;
        case cmCompRemove: Remove(); break;
        case cmSetFilters:
            dialog->RestoreBackground();
            // The button can be selected only when there are components, so front() exists. The
            // first one's frequency stands for all, since Add refuses others.
            EditFiltersDialog(trace, static_cast<float>(FrequencyOf(components.front())));
            break;
        default: return command != cmDlgOK || !components.empty();
        }
        // The command may have added the first component or removed the last one.
        EnableControls();
        return false;
    }

    // Negative for a signal to subtract. Comparing with the first component is enough, as later
    // ones had to match it: after a signal of 200 Hz, one of 100 Hz is refused.
    void Add(int component)
    {
        if (components.size() == MaxComponents) {
            ShowMessage(" To many signals ",
                        "/cSorry/n/cIt's not possible to create/n/ca trace with more than " +
                            IntToStr(MaxComponents) + " components");
        } else if (!components.empty() &&
                   FrequencyOf(component) != FrequencyOf(components.front())) {
            dialog->RestoreBackground();
            ShowMessage(" Invalid sample-frequency ",
                        "The signal you have choosen has an other/n"
                        "sample-frequency then the frequency of the/n"
                        "signal(s) you have choosen before. It is/n"
                        "not possible to create a signal from signals/n"
                        "that have different sample-frequencies.");
        } else {
            Append(component);
            componentList->SelectLast();
        }
    }

    // The one place where the vector and the list on the screen grow, which keeps their rows
    // equal.
    void Append(int component)
    {
        components.push_back(component);
        componentList->AddItem((component > 0 ? "+ " : "- ") + LabelOf(component));
    }

    void Remove()
    {
        // Choice counts from 1, so choice 3 erases index 2. The vector goes first, while the list
        // still points at the row to delete.
        components.erase(components.begin() + componentList->Choice() - 1);
        componentList->DeleteChoice();
        // The list and the buttons for components are about to become unselectable, so the focus
        // moves to a control that stays usable.
        if (components.empty())
            dialog->SetCurrent(signalList);
    }

    void EnableControls()
    {
        for (TDlgView* control : std::initializer_list<TDlgView*>{componentList, remove, filters})
            control->SetState(sfSelectable, !components.empty());
    }

    std::string LabelOf(int component) const
    {
        return file.ReadItemHeader(std::abs(component))->SignalLabel;
    }

    Extended FrequencyOf(int component) const
    {
        // The sign only tells adding from subtracting and is dropped for the lookup. 256 samples
        // in a record of 2 seconds make 128 Hz.
        return file.SamplesPerRecord(std::abs(component)) / file.GetRecordDuration();
    }

    TEdfTrace& trace;
    const TEdfFile& file;
    // Signal numbers from 1, negative where subtracted: 3 and -5 stand for signal 3 minus signal
    // 5.
    std::vector<int> components;

    const std::unique_ptr<TDlgWindow> dialog = NewCentredDialog(Cells(59, 24), " Edit trace ");
    // Set by AddControls and borrowed from the dialog, so they are good only as long as it lives.
    TDlgListBox *signalList = nullptr, *componentList = nullptr;
    TDlgButton *remove = nullptr, *filters = nullptr;
    const TDlgInputLine* label = nullptr;
};

// False when its frequencies are too high for that sample frequency.
bool Retune(TFilterPair& pair, float sampleFrequency)
{
    // The pair takes on the new frequency even when the check then fails, so the caller must not
    // keep a pair that was refused.
    TFilterParams params = pair.GetParams();
    if (params[fpSampleFrequency] == sampleFrequency)
        return true;
    params[fpSampleFrequency] = sampleFrequency;
    pair.SetParams(params);
    return pair.Check(params) == 0;
}

// A filter that was designed for the signals of before would work at other frequencies than it
// shows.
void RetuneFilters(TEdfTrace& trace)
{
    std::vector<TFilterPair> kept;
    for (TFilterPair& pair : trace.Filters) {
        if (Retune(pair, trace.SampleFrequency))
            kept.push_back(std::move(pair));
    }
    // Moving pairs out leaves trace.Filters at its old length, so the comparison works here but
    // not after the assignment.
    const bool allKept = kept.size() == trace.Filters.size();
    trace.Filters = std::move(kept);
    if (!allKept)
        WarnOfUnsuitedFilters();
}

} // namespace

bool EditTraceDialog(TEdfTrace& trace, const TEdfFile& file)
{
    const bool accepted = TTraceEditor(trace, file).Run();
    // Also after Cancel: filters confirmed while signals of 200 Hz were listed have to go back to
    // 100 Hz if the trace stays with its old signals.
    if (trace.HasSource())
        RetuneFilters(trace);
    return accepted;
}

} // namespace somniva
