/*
 * Reads and changes INI files as plain text held whole in memory. Locate is the one parser: it
 * turns a section and a key into offsets, by which Read cuts out a value and Put replaces one or
 * inserts a line. Write loads the file once and runs Put for each entry on the same string, so
 * later entries see the earlier ones. The result reaches the disk in a single replacement.
 */
#include "platform/desktop/profile.h"

#include "platform/dos/file_replacement.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/dos/windows_directory.h"

#include <algorithm>

namespace desktop {
namespace {

constexpr unsigned OwnerOnly = 0600;

std::string_view Bare(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    // In a text of blanks alone the search gives npos, which min turns into the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

bool IsQuoted(std::string_view value)
{
    // The length test keeps a single quote character from counting as both ends.
    return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

// Parts of a file's text, as offsets.
struct Location {
    std::optional<std::size_t> SectionEnd; // behind its last line that is not empty
    std::optional<std::size_t> ValueStart; // behind the "="
    std::size_t ValueLength = 0;           // up to the line end
};

Location Locate(std::string_view text, std::string_view section, std::string_view key)
{
    Location found;
    for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
        // A last line without a line feed ends at the text's end: for "a=1" npos is cut to 2, and
        // end becomes 3.
        end = std::min(text.find('\n', start), text.size() - 1) + 1;
        const std::string_view line = text.substr(start, end - start), bare = Bare(line);
        const std::size_t equals = line.find('=');
        if (bare.starts_with('[')) {
            if (found.SectionEnd)
                break;
            // In "[boot]" the bracket is at 5, so 4 characters are taken. Without a closing
            // bracket the rest of the line is the name.
            if (dos::EqualIgnoringCase(Bare(bare.substr(1, bare.find(']') - 1)), section))
                found.SectionEnd = end;
        } else if (found.SectionEnd && !bare.empty()) {
            // Empty lines do not move the end, so a new key lands above the gap before the next
            // section.
            found.SectionEnd = end;
            if (equals != line.npos && dos::EqualIgnoringCase(Bare(line.substr(0, equals)), key)) {
                found.ValueStart = start + equals + 1;
                // For "Key=abc\r\n" this is 6 - 3 = 3. The "=" is itself no line end, so an empty
                // value gives 0 and never less.
                found.ValueLength = line.find_last_not_of("\r\n") - equals;
                break;
            }
        }
    }
    return found;
}

void Put(std::string& text, std::string_view section, const ProfileEntry& entry)
{
    // Read strips blanks and one pair of quotes, so a value that has either at its ends gets an
    // extra pair to come back unchanged.
    const bool needsQuotes = IsQuoted(entry.Value) || Bare(entry.Value) != entry.Value;
    const std::string value = needsQuotes ? '"' + entry.Value + '"' : entry.Value;
    const Location found = Locate(text, section, entry.Key);
    if (found.ValueStart) {
        text.replace(*found.ValueStart, found.ValueLength, value);
        return;
    }

    // Only a file that has line feeds and no carriage returns gets bare line feeds; an empty one
    // gets CR LF.
    const bool hostLines = text.find('\n') != text.npos && text.find('\r') == text.npos;
    const std::string lineEnd = hostLines ? "\n" : "\r\n";
    const std::size_t at = found.SectionEnd.value_or(text.size());
    // When the last line was never ended, the new one would otherwise run on from it.
    std::string added = at > 0 && text[at - 1] != '\n' ? lineEnd : "";
    if (!found.SectionEnd)
        added += (text.empty() ? "" : lineEnd) + '[' + std::string(section) + ']' + lineEnd;
    // An empty file given section boot, key a and value 1 becomes "[boot]\r\na=1\r\n".
    text.insert(at, added + std::string(entry.Key) + '=' + value + lineEnd);
}

std::string WindowsDirectory()
{
    std::string directory = dos::FindWindowsDir();
    return directory.empty() ? std::string(dos::UsualWindowsDirectory) : directory;
}

std::string InDirectory(const std::string& directory, std::string_view fileName)
{
    return directory + '\\' + std::string(fileName);
}

} // namespace

std::string InWindowsDirectory(std::string_view fileName)
{
    return InDirectory(WindowsDirectory(), fileName);
}

std::optional<std::string> ProfileSection::Read(std::string_view key) const
{
    const std::string text = dos::ReadFile(InWindowsDirectory(File)).value_or("");
    const Location found = Locate(text, Name, key);
    if (!found.ValueStart)
        return std::nullopt;
    const auto value = Bare(std::string_view(text).substr(*found.ValueStart, found.ValueLength));
    return std::string(IsQuoted(value) ? value.substr(1, value.size() - 2) : value);
}

dos::Error ProfileSection::Write(const std::vector<ProfileEntry>& entries) const
{
    const std::string directory = WindowsDirectory(), path = InDirectory(directory, File);
    const auto old = dos::ReadFile(path);
    // ReadFile gives nothing both for a missing file and for an unreadable one. Only the missing
    // one may start as an empty text.
    if (!old && dos::FindEntry(path))
        return dos::Error::DiskRead; // its lines would be lost
    std::string text = old.value_or("");
    for (const ProfileEntry& entry : entries)
        Put(text, Name, entry);

    (void)dos::MakeDirectory(directory); // a failure that matters shows in the next line
    return dos::ReplaceFile(path, text,
                            {.Permissions = Private ? std::optional(OwnerOnly) : std::nullopt});
}

} // namespace desktop
