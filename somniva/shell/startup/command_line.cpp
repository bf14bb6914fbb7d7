/*
 * Interprets the program's parameters: the recording's name, then directories, with an optional
 * report switch at the end. The accessors read dos::Parameters() afresh on each call and keep
 * nothing, so they can be used in any order. CheckCommandLine builds on them and prints the first
 * problem it meets.
 */
#include "somniva/shell/startup/command_line.h"

#include "platform/dos/code_page.h"
#include "platform/dos/program.h"
#include "somniva/support/console/text_screen.h"
#include "somniva/support/disk.h"
#include "somniva/support/texts.h"

#include <algorithm>

namespace somniva {
namespace {

constexpr std::string_view ReportSwitch = "/REPORT";
constexpr std::size_t MaxNameLength = 8;

bool Refuse(const std::string& reason)
{
    Output.WriteLine(reason);
    return false;
}

bool CheckName(const std::string& name)
{
    if (name.find('.') != name.npos)
        return Refuse("File extensions are not allowed!");
    // Counted after conversion to the DOS code page, because a letter such as é takes two bytes in
    // UTF-8 and would use up the limit too soon.
    if (dos::FromUtf8(name).size() > MaxNameLength)
        return Refuse("Filename too long (max. 8 characters)");
    if (name.find_first_of(ReservedFileNameChars) != name.npos)
        return Refuse("Invalid character(s) in filename");
    return true;
}

bool CheckDirectory(const std::string& directory)
{
    // The switch in another place than its own: the usage text says enough.
    if (EqualIgnoringCase(directory, ReportSwitch))
        return false;
    return DirExists(directory) ||
           Refuse("Directory (" + dos::FromUtf8(directory) + ") is invalid");
}

} // namespace

bool CheckCommandLine()
{
    if (dos::Parameters().size() < 2)
        return Refuse("Wrong number of parameters entered.");
    // all_of stops at the first bad directory, so one run reports one of them at most.
    return CheckName(RecordingName()) && std::ranges::all_of(SearchDirectories(), CheckDirectory);
}

void ShowUsage()
{
    Output.WriteLine();
    Output.WriteLine("Usage : SOMNIVA filename searchpath1 [searchpath2] ...");
    Output.WriteLine();
    Output.WriteLine("The program will recognize all EDF files in the specified directories");
    Output.WriteLine(
        "(including subdirs) with this filename and any extension except .MAN and .PAR");
}

std::string RecordingName()
{
    return dos::Parameters().empty() ? "" : dos::Parameters().front();
}

std::vector<std::string> SearchDirectories()
{
    const auto& parameters = dos::Parameters();
    // Without this test, begin() + 1 would lie beyond the end of an empty list.
    if (parameters.empty())
        return {};
    // NAME C:\DATA /REPORT gives just C:\DATA, and NAME C:\A C:\B gives both directories.
    return {parameters.begin() + 1, parameters.end() - (ReportMode() ? 1 : 0)};
}

bool ReportMode()
{
    const auto& parameters = dos::Parameters();
    // Exactly three: after two directories the switch is taken for a directory itself, and
    // CheckDirectory then refuses it.
    return parameters.size() == 3 && EqualIgnoringCase(parameters.back(), ReportSwitch);
}

} // namespace somniva
