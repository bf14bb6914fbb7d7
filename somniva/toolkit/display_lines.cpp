#include "somniva/toolkit/display_lines.h"

#include <algorithm>

namespace somniva {

std::vector<TDisplayLine> CutIntoDisplayLines(std::string_view text, int columns, WordWrap wrap)
{
    const std::size_t width = std::max(columns, 1);
    std::vector<TDisplayLine> lines;
    std::size_t start = 0;
    const auto endLineAt = [&](std::size_t end, std::size_t skipped) {
        lines.push_back({static_cast<int>(start), static_cast<int>(end)});
        start = end + skipped;
    };

    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        while (wrap == WordWrap::On && end - start > width) {
            const std::size_t blank = text.substr(start + 1, width).rfind(' ');
            if (blank == std::string_view::npos)
                endLineAt(start + width, 0);
            else
                endLineAt(start + 1 + blank, 1);
        }
        endLineAt(end, text.substr(end).starts_with("\r\n") ? 2 : 1);
    }
    return lines;
}

} // namespace somniva
