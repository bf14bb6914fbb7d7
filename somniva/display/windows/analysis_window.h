// The window of the recording's event file: its traces show the scorings, and one of them is the
// scoring in progress.
//
// Every write-back that fails is reported in an " Error " box (on the console once graphics are
// closed) and leaves the scoring in memory for the next attempt.
#pragma once

#include "somniva/display/traces/event_trace.h"
#include "somniva/display/windows/signal_window.h"
#include "somniva/recording/event_file.h"

namespace somniva {

class TAnalysisWindow : public TSignalWindow {
public:
    // Empty when the file does not open as an event file. The whole recording is displayed.
    static std::unique_ptr<TAnalysisWindow> Open(TDisplayContext& context, const std::string& name,
                                                 const TRect& bounds);
    // Writes the scorings back and closes the file.
    ~TAnalysisWindow() override;

    TEventFile& EventFile() const { return *eventFile; }
    // Every trace of this window is an event trace.
    std::vector<TEventTrace*> EventTraces() const;
    TEventTrace* ActiveEventTrace() const { return static_cast<TEventTrace*>(ActiveTrace); }

    // Both become null when their trace is freed. All scorers share the annotation trace.
    TEventTrace* ScoringTrace() const { return scoringTrace; }
    TEventTrace* AnnotationTrace() const { return annotationTrace; }
    // ekNone and empty without a scoring in progress.
    TEventKind ScoringKind() const;
    std::string ScoringLabel() const;

    // Saves and ends the scoring in progress and, unless `kind` is ekNone, starts the scorer's
    // scoring of that kind, making its event and trace when needed. True when a trace was added:
    // the window may then have grown. When the scoring cannot start, a message says why and
    // ScoringKind is ekNone.
    bool SwitchScoring(std::string_view scorerName, TEventKind kind);
    // Writes every changed scoring into the file. False after a failure.
    bool SaveScoring();

    // For a trace that is not in the list yet. The window grows downwards when it is too low.
    void PlaceBelowOthers(TEventTrace& trace);

    void DrawTitle() override;
    // Reading stops, without being a failure, at the first trace whose event the file lacks.
    [[nodiscard]] bool Load(dos::TextReader& reader) override;

private:
    friend class TEventTrace;

    enum class IfMissing { Skip, Create };

    TAnalysisWindow(TDisplayContext& context, const std::string& name, const TRect& bounds,
                    std::shared_ptr<TEventFile> opened);

    // Closes the trace's block, if any, and stops using the trace for scoring and annotations.
    void Unlink(const TEventTrace& trace, TEventBlock*& block);
    void ReportFailure() const;

    void StartScoring(const std::string& scorer, TEventKind kind);
    TEventTrace* OpenScoring(const std::string& scorer, TEventKind kind, IfMissing ifMissing);
    TEventTrace* FindScoringTrace(const std::string& scorer, TEventKind kind) const;
    void CoverRecording(TEventBlock& block) const;

    std::shared_ptr<TEventFile> eventFile;
    TEventTrace* scoringTrace = nullptr;
    TEventTrace* annotationTrace = nullptr;
    bool closing = false; // a failure to save has been reported once already
};

} // namespace somniva
