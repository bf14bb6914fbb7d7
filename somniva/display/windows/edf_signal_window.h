// The window of one EDF file. It reads the records for its traces, shows the scorings of the
// analysis window over them, and hands the scorer's keys and clicks to the scoring editors.
#pragma once

#include "somniva/display/traces/edf_trace.h"
#include "somniva/display/traces/event_trace.h"
#include "somniva/display/windows/signal_window.h"
#include "somniva/recording/edf_file.h"

namespace somniva {

class TEdfSignalWindow : public TSignalWindow {
public:
    // Empty when the file does not open as an EDF file. The first record is displayed.
    static std::unique_ptr<TEdfSignalWindow> Open(TDisplayContext& context, const std::string& name,
                                                  const TRect& bounds);
    ~TEdfSignalWindow() override;

    TEdfFile& File() const { return *file; }
    TEdfTrace* ActiveEdfTrace() const { return static_cast<TEdfTrace*>(ActiveTrace); }

    bool FiltersOn() const { return filtersOn; }
    void SetFiltersOn(bool on) { filtersOn = on; }
    bool SpectraShown() const { return spectraShown; }
    void SetSpectraShown(bool on) { spectraShown = on; }
    void ResetFilters() override;

    // The traces of the analysis window, from the moment that it has a scoring or an annotation
    // trace. Worked out at each call, so there is nothing to register or to clear.
    std::vector<TEventTrace*> Overlays() const;

    void DrawTitle() override;
    // All traces advance together, one record at a time. Esc abandons the rest of the page; other
    // keys wait for the main loop.
    void RefreshTraces() override;
    void DrawSpectra() override;
    void DrawOverlays() override;

    // With `rescale` the spectrum boxes follow too.
    void SetBounds(int x1, int y1, int x2, int y2, bool rescale) override;
    void SetCursorMode(TCursorKind mode) override;
    void HandleEvent(TInputEvent& event) override;
    [[nodiscard]] bool Load(dos::TextReader& reader) override;

private:
    friend class TEdfTrace;

    struct TPositionItem {
        TEdfTrace* Trace;
        std::int32_t Record;
    };

    TEdfSignalWindow(TDisplayContext& context, const std::string& name, const TRect& bounds,
                     std::unique_ptr<TEdfFile> opened);

    // True when the record is in the file's buffer. Otherwise the request waits for
    // ProcessDeferred or, when the record cannot be read, the trace's page has been ended.
    bool RequestRecord(TEdfTrace& trace, std::int32_t record);
    bool FetchRecord(TEdfTrace& trace, std::int32_t record);
    void ProcessDeferred();

    std::unique_ptr<TDragShape> NewCursor(TCursorKind mode) const;
    void HandleScoringEvent(TInputEvent& event, TEventTrace& scoring);
    void EndDrag();
    void MarkColumns(const TInputEvent& event);
    void DrawReadout() override;

    std::unique_ptr<TEdfFile> file;
    bool filtersOn = true;
    bool spectraShown = true;

    // Only during RefreshTraces, so that no request outlives its trace.
    bool busy = false;
    std::vector<TPositionItem> deferred;

    bool scoringMouseDown = false;
};

} // namespace somniva
