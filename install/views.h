// The installer's own two views.
#pragma once

#include "platform/textui/view.h"

#include <deque>
#include <string>

namespace install {

// The latest lines of the installation's progress, as many as it has rows.
class ProgressLog : public textui::View {
public:
    using View::View;

    // The line is UTF-8, for the paths in it. It is on the screen on return.
    void AddLine(std::string_view line);
    void Draw(const textui::Painter& painter) const override;

private:
    std::deque<std::string> lines;
};

// A single-line box with a title in its top edge.
class TitledBox : public textui::View {
public:
    TitledBox(const textui::Rect& bounds, std::string title);
    void Draw(const textui::Painter& painter) const override;

private:
    std::string title;
};

} // namespace install
