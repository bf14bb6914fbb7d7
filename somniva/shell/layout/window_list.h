// The open signal windows, and the one that commands act on.
#pragma once

#include "somniva/display/windows/analysis_window.h"
#include "somniva/display/windows/edf_signal_window.h"
#include "somniva/toolkit/group.h"

namespace somniva {

inline constexpr int MaxWindows = 10;

// Ordered by top edge; windows with equal tops stay in the order of their arrival.
class TWindowList {
public:
    int Count() const { return static_cast<int>(windows.size()); }
    bool Empty() const { return windows.empty(); }
    bool Full() const { return Count() >= MaxWindows; }
    TSignalWindow& operator[](int index) const { return *windows[index]; }
    auto begin() const { return windows.begin(); }
    auto end() const { return windows.end(); }
    // -1 when the window is not in the list.
    int IndexOf(const TSignalWindow* window) const;
    TAnalysisWindow* AnalysisWindow() const;

    // The list must not be full.
    TSignalWindow& Insert(std::unique_ptr<TSignalWindow> window);
    // Restores the order after SetBounds.
    void Sort();
    // Both close the windows' files, and ActiveWindow becomes null when it is among them.
    void Delete(const TSignalWindow* window);
    void Clear();

private:
    std::vector<std::unique_ptr<TSignalWindow>> windows;
};

extern TWindowList WindowList;
// Null or a member of WindowList. Changed through SetActiveWindow.
extern TSignalWindow* ActiveWindow;

// The one analysis window of WindowList, or null.
TAnalysisWindow* EventWindow();
// A null window is a fatal error.
bool IsEventWindow(const TSignalWindow* window);
// Null unless the active window shows an EDF file.
TEdfSignalWindow* ActiveEdfWindow();
// Of the active window, or null; the second also when that is the analysis window.
TTrace* ActiveTrace();
TEdfTrace* ActiveEdfTrace();

// An analysis window for an event file's name, else an EDF window: as wide as the screen, of the
// least height, and in no list yet. Empty when the file does not open.
std::unique_ptr<TSignalWindow> OpenSignalWindow(const std::string& name, int top);

} // namespace somniva
