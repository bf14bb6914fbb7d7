// What the windows need to know of the program around them. It outlives them, and it is asked
// anew each time, so that no window keeps a reference to another.
#pragma once

#include <optional>
#include <string>

namespace somniva {

class TAnalysisWindow;
class TSignalWindow;

class TDisplayContext {
public:
    virtual ~TDisplayContext() = default;

    // The analysis window on the screen, or null. The EDF windows show its traces as overlays and
    // score into its scoring trace.
    virtual TAnalysisWindow* EventWindow() const = 0;

    // Draws every window but that one: they all show a scoring that was changed in it.
    virtual void RedrawOthers(const TSignalWindow& window) const = 0;

    // The recording's event file in the directory of automatic analyses, when it is among the
    // files that were found.
    virtual std::optional<std::string> AutomaticAnalysisFile() const = 0;
};

} // namespace somniva
