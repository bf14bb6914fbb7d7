// The run time's text files. Both sides work on the whole text in memory: ReadFile brings it,
// ReplaceFile or AppendToFile takes it to the disk.
#pragma once

#include "platform/dos/error.h"
#include "platform/dos/real_numbers.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dos {

inline constexpr std::string_view LineEnd = "\r\n";

class TextWriter {
public:
    void Write(std::string_view more) { text += more; }
    void WriteLine(std::string_view line = {});
    const std::string& Text() const { return text; }

private:
    std::string text;
};

// Lines end in CR LF or in LF alone, and Ctrl-Z ends the text. The first failure sticks: later
// reads deliver zeros and empty texts. Reading when nothing is left is a failure too, so that a
// file that was cut off does not pass for one full of zeros.
class TextReader {
public:
    explicit TextReader(std::string contents);

    Error Status() const { return status; }
    bool Ok() const { return status == Error::None; }
    bool AtEnd() const { return position >= text.size(); }

    // The rest of the current line; moves on to the next.
    std::string ReadLine();
    void SkipLine() { ReadLine(); }

    // Skips blanks and line ends and converts the word behind them.
    std::int32_t ReadInteger();
    // A number outside the range is a failure.
    std::int32_t ReadInteger(std::int32_t lowest, std::int32_t highest);
    Extended ReadReal();

    // For a caller that finds a value it cannot use.
    void Fail(Error error = Error::InvalidNumber);

private:
    std::string_view NextWord();

    std::string text;
    std::size_t position = 0;
    Error status = Error::None;
};

} // namespace dos
