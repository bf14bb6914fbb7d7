// A configuration or site settings file from the bytes: the keys that the programs read, and a key
// written and read back while every other key stays as it was.
#include "platform/dos/files.h"
#include "somniva/support/settings/ini_file.h"
#include "somniva/support/settings/site_settings.h"
#include "somniva/support/texts.h"
#include "tests/fuzz/fuzz_support.h"

#include <filesystem>
#include <map>
#include <set>

using namespace somniva;

namespace {

constexpr const char* Name = "SOMNIVA.CFG";

// Some that the configuration and the site settings ask for.
const std::vector<std::string> KnownKeys = {"GDriver", "MANPath", "passwordfile"};
const std::vector<std::string> KnownSections = {"", "SOMNIVA", "directories"};

bool IsNameStart(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_';
}

bool IsNameChar(char ch)
{
    return IsNameStart(ch) || (ch >= '0' && ch <= '9');
}

// The names in the text that could be keys, and those that open a section.
void CollectNames(std::string_view text, std::vector<std::string>& keys,
                  std::vector<std::string>& sections)
{
    const std::size_t mostKeys = keys.size() + 5, mostSections = sections.size() + 2;
    std::set<std::string> seen;
    for (const std::string& key : keys)
        seen.insert(UpperCase(key));
    for (const std::string& section : sections)
        seen.insert('[' + UpperCase(section));
    for (std::size_t at = 0; at < text.size();) {
        if (!IsNameStart(text[at]) || (at > 0 && IsNameChar(text[at - 1]))) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && IsNameChar(text[end]))
            ++end;
        std::string name(text.substr(at, end - at));
        const bool header = at > 0 && text[at - 1] == '[';
        auto& names = header ? sections : keys;
        if (names.size() < (header ? mostSections : mostKeys) &&
            seen.insert((header ? "[" : "") + UpperCase(name)).second)
            names.push_back(std::move(name));
        at = end;
    }
}

using Values = std::map<std::pair<std::string, std::string>, std::optional<std::string>>;

Values ReadAll(const std::vector<std::string>& keys, const std::vector<std::string>& sections)
{
    const auto file = TIniFile::Open(Name, false, true);
    fuzz::Require(file != nullptr, "the file opens");
    Values values;
    for (const std::string& key : keys) {
        for (const std::string& section : sections)
            values[{key, section}] = file->ReadString(key, section);
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A larger file is refused, and ends the program.
    constexpr std::size_t MostBytes = 60000;
    if (size > MostBytes)
        return 0;
    static const bool siteDrive = [] {
        // Beside the current directory, which is emptied for each input.
        const auto drive =
            std::filesystem::path(fuzz::Surroundings().Path()).parent_path() / "site";
        std::filesystem::create_directory(drive);
        fuzz::Surroundings().SetEnv("DOS_DRIVE_L", drive);
        return true;
    }();
    (void)siteDrive;
    const std::string_view text = fuzz::Bytes(data, size);
    fuzz::ClearDirectory();
    fuzz::Put(Name, text);

    // As the site settings file, of which each program reads a few keys.
    fuzz::Put(SiteSettingsFileName, text);
    InitSiteSettings();
    for (const auto& [section, key] : {std::pair{"directories", "LocalMANdir"},
                                       {"directories", "autodir"},
                                       {"SOMNIVA", "databasedir"},
                                       {"SOMNIVA", "bmpdir"}})
        (void)SiteIniRead(section, key, "none");

    std::vector<std::string> keys = KnownKeys, sections = KnownSections;
    CollectNames(text, keys, sections);
    const Values before = ReadAll(keys, sections);
    (void)IniReadString(Name, "SOMNIVA", "GDriver", "none");

    // The key and its section come from the file or are new to it.
    const std::string& key = keys[size % keys.size()];
    const std::string& section = sections[size / 7 % sections.size()];
    constexpr std::string_view Value = "C:\\SOME\\VALUE";
    const std::string bytesBefore = dos::ReadFile(Name).value_or("");
    const bool written = TIniFile::Open(Name, false, false)->WriteString(key, Value, section);
    const Values after = ReadAll(keys, sections);

    if (written) {
        fuzz::Require(after.at({key, section}) == Value, "a written key reads back");
        fuzz::Require(!before.at({key, section}), "a key that was there is never written");
    } else {
        fuzz::Require(before.at({key, section}).has_value(), "a key that was not there is written");
        fuzz::Require(dos::ReadFile(Name).value_or("") == bytesBefore,
                      "a key that is not written changes nothing");
    }
    for (const auto& [where, value] : before) {
        if (!EqualIgnoringCase(where.first, key))
            fuzz::Require(after.at(where) == value, "writing a key leaves the others as they were");
    }
    return 0;
}
