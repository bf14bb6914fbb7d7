#include "platform/dos/text_file.h"

#include <algorithm>

namespace dos {
namespace {

constexpr char EndOfFileMark = 0x1A;
constexpr std::string_view WhiteSpace = " \t\r\n";

} // namespace

void TextWriter::WriteLine(std::string_view line)
{
    Write(line);
    Write(LineEnd);
}

TextReader::TextReader(std::string contents) : text(std::move(contents))
{
    text.resize(std::min(text.find(EndOfFileMark), text.size()));
}

std::string TextReader::ReadLine()
{
    if (AtEnd())
        Fail(Error::DiskRead);
    if (!Ok())
        return {};
    const std::size_t end = std::min(text.find('\n', position), text.size());
    std::string line = text.substr(position, end - position);
    position = end + 1;
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

std::string_view TextReader::NextWord()
{
    const std::size_t start = text.find_first_not_of(WhiteSpace, position);
    if (start == text.npos)
        Fail(Error::DiskRead);
    if (!Ok())
        return {};
    position = std::min(text.find_first_of(WhiteSpace, start), text.size());
    return std::string_view(text).substr(start, position - start);
}

std::int32_t TextReader::ReadInteger()
{
    const auto value = ParseInteger(NextWord());
    if (!value)
        Fail();
    return value.value_or(0);
}

std::int32_t TextReader::ReadInteger(std::int32_t lowest, std::int32_t highest)
{
    const std::int32_t value = ReadInteger();
    if (value < lowest || value > highest)
        Fail();
    return Ok() ? value : 0;
}

Extended TextReader::ReadReal()
{
    const auto value = ParseReal(NextWord());
    if (!value)
        Fail();
    return value.value_or(0);
}

void TextReader::Fail(Error error)
{
    if (Ok())
        status = error;
}

} // namespace dos
