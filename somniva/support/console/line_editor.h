// A one-line editor for questions on the console.
#pragma once

#include <cstdint>
#include <string>

namespace somniva {

struct TEditOptions {
    int StartPos = 1;     // the first character that can be changed
    bool Visible = true;  // else stars
    bool Numeric = false; // digits only, and Enter wants a number
    bool Stay = true;     // else a full field ends the editing
    // The text is UTF-8 and of any length: the field shows the part around the cursor.
    bool Path = false;
};

// Edits `s` in a field of `maxLen` cells at (x, y) and answers the word of the key that ended the
// editing. Unless it is a number, `s` comes back padded to `maxLen`. The cursor is left at (x, y).
std::uint16_t EditLine(int x, int y, int maxLen, std::string& s, const TEditOptions& options = {});

} // namespace somniva
