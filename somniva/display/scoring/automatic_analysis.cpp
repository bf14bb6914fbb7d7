/*
 * Copies the events of an automatic analysis into a block of the current scoring, if the user
 * agrees. The analysis file is opened for reading only, and its block of the same type code is
 * looked up before any question is asked. Times are shifted from that file's start to the window's
 * before the result is saved.
 */
#include "somniva/display/scoring/automatic_analysis.h"

#include "somniva/support/numbers.h"
#include "somniva/support/texts.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

bool WantsImport(const TEventBlock& analysis, Extended seconds)
{
    return ConfirmBox("/cDo you want to import the automatic analysis made by/n/n/c" +
                          Verbatim(Trim(analysis.GetName())) + "/n/n/c" +
                          IntToStr(analysis.CountInRange(0, seconds)) + " events/n",
                      DefaultAnswer::Yes);
}

} // namespace

void ImportAutomaticAnalysis(TAnalysisWindow& window, TEventBlock& block, CurrentEvents current)
{
    const auto name = window.Context().AutomaticAnalysisFile();
    const auto file = name ? TEventFile::Open(*name, TEventFile::Access::Read) : nullptr;
    if (!file)
        return;
    const TEventBlock* analysis = file->OpenBlock(file->FindEvent(block.GetTypeCode(), ""));
    if (!analysis || !WantsImport(*analysis, file->TotalSeconds()))
        return;

    {
        const BusyMouse busy;
        // Clearing waits until the file is open and the user has said Yes, so a refusal loses no
        // events.
        if (current == CurrentEvents::Replace)
            block.Clear();
        const int shift = Round(window.TimeOf(file->StartDateTime()));
        // If the analysis starts 100 seconds before the window's time 0, shift is -100 and copying
        // begins at its second 100, which lands on 0.
        block.InsertRange(*analysis, std::max(-shift, 0), file->TotalSeconds() + 1, shift);
    }
    window.SaveScoring();
}

} // namespace somniva
