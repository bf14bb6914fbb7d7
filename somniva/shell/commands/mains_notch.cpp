/*
 * Adds a 50 Hz notch to the active trace, relabels the trace after its filters and draws it again.
 * The notch is checked before the trace is touched, so a refusal changes nothing. The label is
 * made after the append, because it lists the chain as it then stands.
 */
#include "somniva/shell/commands/mains_notch.h"

#include "somniva/shell/commands/redrawing.h"
#include "somniva/support/texts.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

constexpr float MainsFrequency = 50, Bandwidth = 3;

// "EEG*HP*Notch"
std::string FilterLabel(const TEdfTrace& trace)
{
    std::string label = trace.Name;
    for (const TFilterPair& pair : trace.Filters) {
        const std::string_view description = pair.GetText(0);
        label += '*' + TrimRight(description.substr(0, description.find(':')));
    }
    return Slice(label, 0, UserLabelLength);
}

// Looks at the first notch only: with one at 60 Hz ahead of one at 50 Hz the answer is false. The
// exact comparison works because 50 has an exact float value.
bool FirstNotchIsAtMains(const TEdfTrace& trace)
{
    const auto notch = std::ranges::find(trace.Filters, ftNotch, &TFilterPair::TypeCode);
    return notch != trace.Filters.end() && notch->GetParams()[fpFirstOwn] == MainsFrequency;
}

void Inform(std::string_view text)
{
    ShowTimedMessage(" Information ", text, 750);
}

} // namespace

void ToggleNotch50Hz()
{
    TEdfTrace* trace = ActiveEdfTrace();
    if (!trace)
        return;
    if (FirstNotchIsAtMains(*trace))
        return Inform("50Hz Notch filter already active");

    TFilterPair notch(ftNotch);
    // In the order of the parameter indices: sample frequency, gain, then the filter's own. A gain
    // of 1 keeps the level.
    const TFilterParams params{trace->SampleFrequency, 1, MainsFrequency, Bandwidth};
    if (notch.Check(params) != 0)
        return ShowMessage(" Error ", "/cA 50Hz Notch filter needs a signal with/n"
                                      "/ca sample-frequency of at least 100Hz");
    notch.SetParams(params);
    trace->Filters.push_back(std::move(notch));
    trace->UserLabel = FilterLabel(*trace);
    DrawAnew(*trace);
    Inform("50Hz Notch filter active on active signal");
}

} // namespace somniva
