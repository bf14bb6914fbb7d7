/*
 * Keeps the scorings of one event file on screen and decides which trace is being scored.
 * SwitchScoring is the main path: it writes the old scoring back, then StartScoring and
 * OpenScoring find or make the event, its block and its trace. Two plain pointers into the trace
 * list, for the scoring and for the annotations, are shared by these methods, and Unlink clears
 * them when a trace gives up its block. BeginWriting has to succeed before a scoring is opened,
 * since opening may append a block to the file.
 */
#include "somniva/display/windows/analysis_window.h"

#include "platform/host/process.h"
#include "somniva/display/scoring/automatic_analysis.h"
#include "somniva/display/scoring/scorer_labels.h"
#include "somniva/display/traces/event_trace_kinds.h"
#include "somniva/support/texts.h"
#include "somniva/toolkit/message_box.h"

#include <cmath>

namespace somniva {
namespace {

// By event kind, from 1.
constexpr std::array<std::string_view, 5> ModeTexts = {"R&K staging", "Apnea scoring", "LM scoring",
                                                       "Annotating", "Marking periods"};

// Relies on the kinds being consecutive from ekStages to ekMarkedPeriods. ekNone lies outside, so
// SwitchScoring with it only ends the scoring in progress.
bool CanBeScored(int kind)
{
    return kind >= ekStages && kind <= ekMarkedPeriods;
}

} // namespace

std::unique_ptr<TAnalysisWindow> TAnalysisWindow::Open(TDisplayContext& context,
                                                       const std::string& name, const TRect& bounds)
{
    auto file = TEventFile::Open(name, TEventFile::Access::Score);
    if (!file)
        return nullptr;
    return std::unique_ptr<TAnalysisWindow>(
        new TAnalysisWindow(context, name, bounds, std::move(file)));
}

TAnalysisWindow::TAnalysisWindow(TDisplayContext& context, const std::string& name,
                                 const TRect& bounds, std::shared_ptr<TEventFile> opened)
    : TSignalWindow(context, wkAnalysis, name, bounds), eventFile(std::move(opened))
{
    const Extended length = eventFile->TotalSeconds();
    // The last argument is the span shown at once: the whole recording, but at least 1 second, so
    // that an event file without any length does not give a span of zero.
    SetTimeBase(eventFile->StartDateTime(), length, std::max<Extended>(length, 1));
}

TAnalysisWindow::~TAnalysisWindow()
{
    // The order matters. Saving comes first, while the blocks are still linked, and reports a
    // failure once; `closing` then keeps Unlink quiet while FreeTraces closes the blocks. The
    // traces must go here, because the base destructor runs only after eventFile is gone.
    SaveScoring();
    closing = true;
    FreeTraces();
}

std::vector<TEventTrace*> TAnalysisWindow::EventTraces() const
{
    std::vector<TEventTrace*> all;
    for (const auto& trace : TraceList())
        all.push_back(static_cast<TEventTrace*>(trace.get()));
    return all;
}

TEventKind TAnalysisWindow::ScoringKind() const
{
    return scoringTrace ? scoringTrace->EventKind() : ekNone;
}

std::string TAnalysisWindow::ScoringLabel() const
{
    return scoringTrace ? scoringTrace->EventLabel : "";
}

void TAnalysisWindow::Unlink(const TEventTrace& trace, TEventBlock*& block)
{
    if (scoringTrace == &trace)
        scoringTrace = nullptr;
    if (annotationTrace == &trace)
        annotationTrace = nullptr;
    // CloseBlock has to be tested before `closing`: the other way round, the blocks would not be
    // closed at all while the window is being destroyed.
    if (block && !eventFile->CloseBlock(block) && !closing)
        ReportFailure();
}

void TAnalysisWindow::ReportFailure() const
{
    // A program that has been told to end cannot wait for an answer.
    MsgBox(" Error ", eventFile->FailureText(), {.Unattended = host::EndRequest() != 0});
}

bool TAnalysisWindow::SaveScoring()
{
    const bool saved = eventFile->WriteBackAll();
    if (!saved)
        ReportFailure();
    return saved;
}

bool TAnalysisWindow::SwitchScoring(std::string_view scorerName, TEventKind kind)
{
    // A failed save keeps the new scoring from starting, but the old one is ended all the same.
    const bool saved = !scoringTrace || SaveScoring();
    scoringTrace = nullptr;

    // Counting covers both traces that one switch can add, the annotations and the scoring itself.
    // False does not mean failure: a scoring whose trace is already shown starts without adding
    // one.
    const std::size_t tracesBefore = TraceList().size();
    if (saved && CanBeScored(kind))
        StartScoring(Trim(scorerName), kind);
    DrawTitle();
    return TraceList().size() > tracesBefore;
}

void TAnalysisWindow::StartScoring(const std::string& scorer, TEventKind kind)
{
    if (!eventFile->BeginWriting()) {
        ReportFailure();
        return;
    }
    // Existing annotations are shown beside whatever is scored, but they are not created just for
    // that. When annotating is itself the task, the next call creates the missing event and the
    // pointer is set below.
    if (!annotationTrace)
        annotationTrace = OpenScoring(scorer, ekAnnotations, IfMissing::Skip);
    scoringTrace = OpenScoring(scorer, kind, IfMissing::Create);
    if (!scoringTrace)
        return;
    if (kind == ekAnnotations)
        annotationTrace = scoringTrace;
    ActiveTrace = scoringTrace;
}

TEventTrace* TAnalysisWindow::OpenScoring(const std::string& scorer, TEventKind kind,
                                          IfMissing ifMissing)
{
    if (TEventTrace* shown = FindScoringTrace(scorer, kind)) {
        // The annotation trace is shared, so it takes the name of whoever annotates now; DrawTitle
        // shows that name.
        if (kind == ekAnnotations)
            shown->EventLabel = scorer;
        CoverRecording(*shown->Block());
        return shown;
    }

    const int event = kind == ekAnnotations ? eventFile->FindEvent(kind, "")
                                            : FindScorersEvent(*eventFile, kind, scorer);
    // Event number 0 stands for an event that was not found.
    const bool isNew = event == 0;
    if (isNew && ifMissing == IfMissing::Skip)
        return nullptr;
    TEventBlock* block =
        isNew ? eventFile->AppendBlock(kind, ScorerLabel(scorer)) : eventFile->OpenBlock(event);
    if (!block) {
        ShowMessage(" Error ", isNew ? "Unable to expand the MAN-file/n/cFile may be corrupted/n"
                                       "/cContact your system manager"
                                     : "Cannot create new signal");
        return nullptr;
    }

    CoverRecording(*block);
    // Only a new event is filled from the automatic analysis, so an existing scoring is left as it
    // was. CoverRecording comes first so that a stage block already spans the recording.
    if (isNew)
        ImportAutomaticAnalysis(*this, *block);
    std::unique_ptr<TEventTrace> trace = NewEventTrace(*this, kind);
    trace->Link(*block, scorer);
    // Must come before InsertTrace: the place is measured from the last trace in the list, which
    // would otherwise be this trace itself.
    PlaceBelowOthers(*trace);
    return &InsertTrace(std::move(trace));
}

TEventTrace* TAnalysisWindow::FindScoringTrace(const std::string& scorer, TEventKind kind) const
{
    for (TEventTrace* trace : EventTraces()) {
        if (trace->Block() && trace->EventKind() == kind &&
            (kind == ekAnnotations || IsScorersLabel(trace->Block()->GetName(), scorer)))
            return trace;
    }
    return nullptr;
}

void TAnalysisWindow::CoverRecording(TEventBlock& block) const
{
    // Part of an hour counts as a whole one: 27000 seconds are 7.5 hours and give 8. A stage block
    // is only lengthened, so stages already scored are not cut off.
    const int hours = Trunc(std::ceil(LengthSeconds / 3600));
    if (auto* stages = block.As<TStageBlock>(); stages && stages->Hours() < hours)
        stages->SetHours(hours);
}

void TAnalysisWindow::PlaceBelowOthers(TEventTrace& trace)
{
    const auto below = [](const TTrace& strip) {
        return strip.Position() + strip.ValueToY(2 * CharCellHeight() + strip.Scale);
    };
    const int top = TraceList().empty() ? CharCellHeight() / 2 : below(*TraceList().back());
    trace.SetPosition(top + trace.Headroom());
    // Trace rows count from the top of the inner rectangle, so its offset and the bottom margin
    // are added. With Inner from 20 to 200, Y2 at 204 and a lower edge of 230, the window must
    // reach 254.
    const int needed = Y2 - Inner.Y2 + Inner.Y1 + below(trace);
    if (needed > Y2)
        SetBounds(X1, Y1, X2, needed, false);
}

void TAnalysisWindow::DrawTitle()
{
    // ModeTexts begins with kind 1, hence the subtraction. The index fits because scoringTrace is
    // set only for kinds that passed CanBeScored.
    const std::string state =
        scoringTrace ? "Now " + std::string(ModeTexts[ScoringKind() - 1]) + " by " + ScoringLabel()
                     : "No scoring in progress.";
    DrawTitleBar("EVENTS. " + state, X1 + 2, X2 - X1 - 2);
}

bool TAnalysisWindow::Load(dos::TextReader& reader)
{
    if (!TSignalWindow::Load(reader))
        return false;
    for (int left = LoadTraceCount(reader); left > 0; --left) {
        const auto kind = static_cast<TEventKind>(reader.ReadInteger(0, 0xFFFF));
        // Finishes the line of the kind, so that ReadLine returns the label on the next one.
        reader.SkipLine();
        const std::string label = reader.ReadLine();
        std::unique_ptr<TEventTrace> trace = NewEventTrace(*this, kind);
        if (!trace || !trace->Link(kind, label) || !trace->Load(reader))
            break;
        // Loading adds traces but starts no scoring; a later SwitchScoring finds them through
        // FindScoringTrace.
        InsertTrace(std::move(trace));
    }
    return reader.Ok();
}

} // namespace somniva
