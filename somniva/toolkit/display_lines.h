// Cuts a text into the lines in which it is shown.
#pragma once

#include <string_view>
#include <vector>

namespace somniva {

enum class WordWrap : bool { Off, On };

// Positions in the text. A line break, or the blank at which a line was wrapped, lies at `End`.
struct TDisplayLine {
    int Start, End;

    int Length() const { return End - Start; }
    std::string_view In(std::string_view text) const { return text.substr(Start, Length()); }
};

// Never empty: a text that is empty or ends in a line break ends with an empty line. Wrapping
// breaks at the last blank that fits, else in the middle of the word.
std::vector<TDisplayLine> CutIntoDisplayLines(std::string_view text, int columns, WordWrap wrap);

} // namespace somniva
