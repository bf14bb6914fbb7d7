#include "somniva/support/settings/ini_file.h"

#include "platform/dos/file_replacement.h"
#include "platform/dos/program.h"
#include "somniva/support/disk.h"
#include "somniva/support/texts.h"

#include <algorithm>

namespace somniva {

std::unique_ptr<TIniFile> TIniFile::Open(const std::string& fileName, bool createIfMissing,
                                         bool readOnly)
{
    constexpr std::string_view Banner = "; .INI file created by TIniFile object v(1.0)\r\n";
    if (!FileExists(fileName) &&
        (!createIfMissing || readOnly || dos::ReplaceFile(fileName, Banner) != dos::Error::None))
        return nullptr;
    return std::unique_ptr<TIniFile>(new TIniFile(fileName, readOnly));
}

TIniFile::TIniFile(std::string fileName, bool readOnly)
    : FileName(std::move(fileName)), ReadOnly(readOnly)
{
}

std::optional<std::string> TIniFile::ReadString(std::string_view key, std::string_view section)
{
    Search(key, section);
    return Value;
}

bool TIniFile::WriteString(std::string_view key, std::string_view value, std::string_view section)
{
    // What the reader would not find again must not be reported as written.
    const bool readable = IsIdentifier(Trim(key)) && (section.empty() || IsIdentifier(section)) &&
                          value.find_first_of(std::string_view("\r\n\0", 3)) == value.npos;
    if (ReadOnly || !readable)
        return false;
    Search(key, section);
    if (Value)
        return false;

    std::string line = "\r\n";
    if (!InsertionPoint && !section.empty())
        line += '[' + WantedSection + "]\r\n";
    line.append(key).append(" = ").append(value);
    if (InsertionPoint) {
        // Whatever follows the header on its line, another header too, goes on a line of its own
        // behind the new key, so that it neither joins the new value nor takes the key.
        Position = *InsertionPoint;
        if (!Trim(RestOfLine()).empty())
            line += "\r\n";
    }
    if (Buffer.size() + line.size() > MaxFileSize)
        return false;
    // The text ends at a NUL byte for the reader.
    Buffer.insert(InsertionPoint.value_or(std::min(Buffer.find('\0'), Buffer.size())), line);
    if (const dos::Error error = dos::ReplaceFile(FileName, Buffer); error != dos::Error::None)
        dos::RunError(error);
    return true;
}

void TIniFile::Search(std::string_view key, std::string_view section)
{
    // Writers pad their keys to line the values up; the padding is no part of the name.
    WantedKey = UpperCase(Trim(key));
    WantedSection = UpperCase(section);
    CurrentSection.clear();
    KeyFound = false;
    Value.reset();
    InsertionPoint.reset();
    Parse(FileName);
}

void TIniFile::HandleIdentifier()
{
    KeyFound = Token == WantedKey && (WantedSection.empty() || CurrentSection == WantedSection);
    const std::size_t behindKey = Position;
    RestOfLine();
    // Only an "=" on this line gives the key its value, not one behind a later line's header.
    KeyLineEnd = Position;
    if (KeyFound)
        Position = behindKey;
}

// A header lies on one line. A bracket that opens none must not take the next line's first token,
// nor another bracket, with it: those are left to be read again.
bool TIniFile::NextTokenOfHeader()
{
    const std::size_t before = Position;
    NextToken();
    const std::string_view skipped = std::string_view(Buffer).substr(before, TokenStart - before);
    if (Token != "[" && std::ranges::none_of(skipped, IsEolChar))
        return true;
    Position = before;
    TokenKind = tkOther;
    return false;
}

void TIniFile::HandleSeparator()
{
    if (Token == ";")
        RestOfLine();
    if (Token != "[")
        return;
    if (!NextTokenOfHeader() || TokenKind != tkIdentifier)
        return;
    const std::string name = Token;
    if (!NextTokenOfHeader() || Token != "]")
        return;
    CurrentSection = name;
    if (name == WantedSection)
        InsertionPoint = Position;
}

void TIniFile::HandleOperator()
{
    const bool onKeysLine = Position <= KeyLineEnd;
    const std::string_view rest = RestOfLine();
    if (!KeyFound || !onKeysLine)
        return;
    const std::size_t first = rest.find_first_not_of(" \t");
    Value = Slice(rest, first, rest.find_last_not_of(" \t") + 1 - first);
    EndOfText();
}

std::string IniReadString(const std::string& fileName, std::string_view section,
                          std::string_view key, std::string_view fallback)
{
    const auto file = TIniFile::Open(fileName, false, true);
    const auto value = file ? file->ReadString(key, section) : std::nullopt;
    return value.value_or(std::string(fallback));
}

} // namespace somniva
