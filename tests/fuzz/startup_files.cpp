// The installer's editing of AUTOEXEC.BAT, WIN.INI and SYSTEM.INI, each from the bytes: the edited
// file holds the lines, and a second installation over it changes nothing.
#include "install/config_lines.h"
#include "platform/dos/paths.h"
#include "tests/fuzz/fuzz_support.h"

#include <vector>

using namespace install;

namespace {

struct Edit {
    std::string Line, Key, Anchor;
};

// As an installation into the default directories makes them.
const std::vector<Edit> Autoexec = {{"C:\\VIDRIX51\\VIDRIX.EXE", "VIDRIX.EXE", ""}};
const std::vector<Edit> AutoexecWithSaver = {
    {"C:\\VIDRIX51\\VIDRIX.EXE", "VIDRIX.EXE", ""},
    {"C:\\VIDRIX51\\DORMIVID.EXE 5 15", "DORMIVID.EXE", "VIDRIX.EXE"}};
const std::vector<Edit> WinIni = {{"ScreenSaveActive=1", "ScreenSaveActive", "[windows]"},
                                  {"ScreenSaveTimeOut=600", "ScreenSaveTimeOut", "[windows]"}};
const std::vector<Edit> SystemIni = {
    {"SCRNSAVE.EXE=C:\\WINDOWS\\DORMIVID.SCR", "SCRNSAVE.EXE", "[boot]"}};

std::string Install(std::string text, const std::vector<Edit>& edits)
{
    for (const Edit& edit : edits)
        text = WithConfigLine(text, edit.Line, edit.Key, edit.Anchor);
    return text;
}

// What DOS reads of the file: the lines in front of a Ctrl-Z.
bool HasLine(std::string_view text, std::string_view wanted)
{
    text = text.substr(0, text.find('\x1A'));
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line == wanted)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::Bytes(data, size);
    for (const auto* edits : {&Autoexec, &AutoexecWithSaver, &WinIni, &SystemIni}) {
        const std::string once = Install(std::string(bytes), *edits);
        for (const Edit& edit : *edits)
            fuzz::Require(HasLine(once, edit.Line), "the edited file holds the line");
        fuzz::Require(Install(once, *edits) == once, "a second installation changes nothing");
    }
    return 0;
}
