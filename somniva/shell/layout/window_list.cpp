/*
 * Keeps the open windows in order from top to bottom and finds the analysis window, the active
 * window or its active trace among them. Windows are opened outside the list and join it through
 * Insert, which sorts them in; Delete takes them out and clears ActiveWindow when needed. The
 * windows reach their neighbours through a display context, which looks in the list at each call.
 */
#include "somniva/shell/layout/window_list.h"

#include "somniva/shell/startup/recording_files.h"
#include "somniva/support/program_error.h"

#include <algorithm>

namespace somniva {
namespace {

class TShellContext : public TDisplayContext {
    TAnalysisWindow* EventWindow() const override { return somniva::EventWindow(); }
    void RedrawOthers(const TSignalWindow& window) const override
    {
        for (const auto& other : WindowList) {
            if (other.get() != &window)
                other->Redraw();
        }
    }
    std::optional<std::string> AutomaticAnalysisFile() const override
    {
        return FindAutomaticAnalysis();
    }
};

// Defined before WindowList, so at program end it is destroyed after the windows that are still in
// the list.
TShellContext context;

} // namespace

TWindowList WindowList;
TSignalWindow* ActiveWindow = nullptr;

int TWindowList::IndexOf(const TSignalWindow* window) const
{
    const auto found = std::ranges::find(windows, window, &std::unique_ptr<TSignalWindow>::get);
    return found == windows.end() ? -1 : static_cast<int>(found - windows.begin());
}

TAnalysisWindow* TWindowList::AnalysisWindow() const
{
    // The cast below relies on the kind: only a TAnalysisWindow may report wkAnalysis.
    const auto found = std::ranges::find(windows, wkAnalysis, &TSignalWindow::Kind);
    return found == windows.end() ? nullptr : static_cast<TAnalysisWindow*>(found->get());
}

TSignalWindow& TWindowList::Insert(std::unique_ptr<TSignalWindow> window)
{
    // The reference outlives the sorting, which moves the pointers in the list but not the windows
    // themselves.
    TSignalWindow& inserted = *windows.emplace_back(std::move(window));
    Sort();
    return inserted;
}

void TWindowList::Sort()
{
    std::ranges::stable_sort(windows, {}, &TSignalWindow::Y1);
}

void TWindowList::Delete(const TSignalWindow* window)
{
    const int index = IndexOf(window);
    if (index < 0)
        return;
    if (window == ActiveWindow)
        ActiveWindow = nullptr;
    // Closing can show a message or end the program, so the list is put in order first.
    const auto closing = std::move(windows[index]);
    windows.erase(windows.begin() + index);
}

void TWindowList::Clear()
{
    // One at a time through Delete, so that the list and ActiveWindow are in order whenever a
    // window closes.
    while (!Empty())
        Delete(windows.front().get());
}

TAnalysisWindow* EventWindow()
{
    return WindowList.AnalysisWindow();
}

bool IsEventWindow(const TSignalWindow* window)
{
    // Without this check a null window would equal a missing analysis window, and the answer would
    // be true.
    if (!window)
        FatalError("Trying to check a NIL window-pointer");
    return window == EventWindow();
}

TEdfSignalWindow* ActiveEdfWindow()
{
    // A cast from null gives null, so having no active window needs no test of its own.
    return dynamic_cast<TEdfSignalWindow*>(ActiveWindow);
}

TTrace* ActiveTrace()
{
    return ActiveWindow ? ActiveWindow->ActiveTrace : nullptr;
}

TEdfTrace* ActiveEdfTrace()
{
    return dynamic_cast<TEdfTrace*>(ActiveTrace());
}

std::unique_ptr<TSignalWindow> OpenSignalWindow(const std::string& name, int top)
{
    // The bottom lies above the top, so the caller asks for no height and the window takes its
    // least one.
    const TRect bounds{0, top, GetMaxX(), -1};
    if (IsEventFileName(name))
        return TAnalysisWindow::Open(context, name, bounds);
    return TEdfSignalWindow::Open(context, name, bounds);
}

} // namespace somniva
