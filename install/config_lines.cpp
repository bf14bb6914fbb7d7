#include "install/config_lines.h"

#include "platform/dos/paths.h"
#include "platform/dos/text_file.h"

#include <algorithm>

namespace install {

bool LineHasKey(std::string_view line, std::string_view key)
{
    return dos::ContainsIgnoringCase(line, key);
}

std::string WithConfigLine(std::string_view text, std::string_view line, std::string_view key,
                           std::string_view anchor)
{
    // DOS reads no further than a Ctrl-Z, so a line behind it would have no effect.
    const std::string_view lines = text.substr(0, text.find('\x1A'));

    std::size_t from = 0, to = 0; // the bytes that the new line replaces
    for (std::size_t start = 0, end; start < lines.size(); start = end) {
        end = std::min(lines.find('\n', start), lines.size() - 1) + 1;
        const std::string_view old = lines.substr(start, end - start);
        if (dos::EqualIgnoringCase(old.substr(0, 3), "rem"))
            continue;
        if (!anchor.empty() && LineHasKey(old, anchor)) {
            from = to = end;
        } else if (LineHasKey(old, key)) {
            from = start;
            to = end;
        }
    }

    std::string result(text.substr(0, from));
    if (!result.empty() && result.back() != '\n')
        result += dos::LineEnd;
    return result.append(line).append(dos::LineEnd).append(text.substr(to));
}

} // namespace install
