/*
 * Asks on the text console for the directories, the number of layout files and the printer, and
 * writes the answers to one settings file. FirstRunSetup gathers everything in a local
 * TConfiguration, taking driver and mode from the graphics detection and working out the password
 * file and database path without a question. The Ask functions repeat their question until they
 * get an answer they accept, so no error codes travel back. SaveConfiguration comes last and turns
 * the structure into rows of section, key and text.
 */
#include "somniva/shell/startup/first_run_setup.h"

#include "platform/dos/code_page.h"
#include "platform/dos/paths.h"
#include "somniva/shell/startup/configuration.h"
#include "somniva/shell/startup/console_texts.h"
#include "somniva/shell/startup/graphics_setup.h"
#include "somniva/support/console/line_editor.h"
#include "somniva/support/console/text_screen.h"
#include "somniva/support/disk.h"
#include "somniva/support/input/events.h"
#include "somniva/support/numbers.h"
#include "somniva/support/settings/ini_file.h"
#include "somniva/support/settings/site_settings.h"
#include "somniva/support/texts.h"

#include <vector>

namespace somniva {
namespace {

void WriteLines(std::initializer_list<std::string_view> lines)
{
    for (const std::string_view line : lines)
        Output.WriteLine(line);
}

enum class Answer { Required, Optional };

// Edits the given default until it names an existing directory. A refused text stays in the field,
// so a typing error can be corrected instead of typed again. The result ends in a backslash,
// because callers put a file name straight behind it, as FindManFile does with MANPath. An empty
// optional answer comes back without one, and BackUpManFile takes that as no backup wanted.
std::string AskDirectory(std::string path, Answer answer)
{
    for (;;) {
        const bool entered = EditLine(1, ScrWhereY(), 79, path, {.Path = true}) == kbEnter;
        path = Trim(path);
        // Leaving the field by another key than Enter is no answer. No new line has been written
        // yet, so the next pass edits the same row.
        if (!entered)
            continue;
        Output.WriteLine();
        // This must precede the directory test, which would refuse an empty text. A required
        // answer that is empty passes both tests by and ends at the message below.
        if (path.empty() && answer == Answer::Optional)
            return path;
        if (!path.empty() && DirExists(path))
            return AddBackslash(path);
        Output.WriteLine("There is no such directory. Please try again:");
    }
}

std::string AskManPath()
{
    WriteLines({"", "All manual analysis results of a recording are placed in one file with the",
                "extension .MAN. These files need a directory, which must exist.", "",
                "Enter Drive:Path for manual analysis results:"});
    return AskDirectory("C:\\SOMNIVA\\MAN", Answer::Required);
}

std::string AskBackupPath()
{
    WriteLines({"", "At each start SOMNIVA can make a backup copy of the recording's .MAN file.",
                "Give an existing directory for these copies, or nothing to do without.", "",
                "Enter Drive:Path for backup of manual analysis results:"});
    return AskDirectory("C:\\SOMNIVA\\BAK", Answer::Optional);
}

int AskLayoutFileCount()
{
    WriteLines({"At exit the screen layout is saved in the current directory, in a .PAR-file",
                "with the name of the recording. The oldest of these files are deleted.", ""});
    Output.Write("How many (most recent) .PAR-files must be saved: ");
    std::string count = "10";
    // EditLine stands first in the condition, so the field opens at least once, and IsInteger is
    // asked only after Enter. StrToInt below therefore never sees a text that IsInteger refused.
    while (EditLine(ScrWhereX(), ScrWhereY(), 5, count, {.Numeric = true}) != kbEnter ||
           !IsInteger(count)) {
    }
    WriteLines({"", "", "A .PAR-file that you copy into the program directory is never deleted.",
                "Its layout can be borrowed for other recordings.", ""});
    // FirstRunSetup clears the console right after this function, so without the wait the notes
    // above would vanish unread.
    WaitForConfirm(ConfirmPrompt);
    return StrToInt(count);
}

// The number of the chosen line, from 1.
int AskChoice(std::string_view question, const std::vector<std::string_view>& choices)
{
    Output.WriteLine(question);
    int count = 0;
    for (const std::string_view choice : choices)
        Output.WriteLine(("(" + IntToStr(++count) + ") ").append(choice));

    // One key is one answer, so a list can have at most nine lines. With five choices the keys '1'
    // to '5' are accepted, and '3' returns 3; other keys are ignored without a message.
    for (;;) {
        const char key = ReadKeyBlinking();
        if (key == 0) {
            ReadKeyBlinking(); // a scan code, which may look like a digit
        } else if (key >= '1' && key <= '0' + count) {
            // The key has no closing zero, so the view is given its length of one explicitly.
            WriteLines({{&key, 1}, ""});
            return key - '0';
        }
    }
}

// The members of a braced list are evaluated in the order written, so the questions appear as
// type, port and orientation. NrCopies is not asked and keeps the default that TPrinterSettings
// gives it.
TPrinterSettings AskPrinter()
{
    return {
        .PrnType = AskChoice("Which printer driver do you like to use?",
                             {"HP Laser jet compatible", "Epson FX80 compatible"}),
        .PrnPort = AskChoice("Which printer port do you like to use?",
                             {"LPT1:", "LPT2:", "LPT3:", "LPT4:", "file SOMNPRN.###"}),
        .PrnOrient = AskChoice("Printer page orientation?", {"Portrait", "Landscape"}),
    };
}

// Without the file, the reading that follows ends the program.
void SaveConfiguration(const std::string& fileName, const TConfiguration& config)
{
    // The values are strings of their own because most are converted from numbers and must outlive
    // the conversion. A further setting takes one more row here.
    const struct {
        std::string_view Section, Key;
        std::string Value;
    } settings[] = {
        {ProgramSection, "GDriver", IntToStr(config.GDriver)},
        {ProgramSection, "GMode", IntToStr(config.GMode)},
        {ProgramSection, "NrParFiles", IntToStr(config.NrPARFiles)},
        {ProgramSection, "PrnType", IntToStr(config.Printer.PrnType)},
        {ProgramSection, "PrnPort", IntToStr(config.Printer.PrnPort)},
        {ProgramSection, "PrnOrient", IntToStr(config.Printer.PrnOrient)},
        {ProgramSection, "NrCopies", IntToStr(config.Printer.NrCopies)},
        {ProgramSection, "PassWFile", config.PassWFile},
        {ProgramSection, "DataBasePath", config.DataBasePath},
        {DirectoriesSection, "MANPath", config.MANPath},
        {DirectoriesSection, "MANBackup", config.MANBackup},
    };
    // Twelve is the length of the longest key, DataBasePath, so the padded names all end in the
    // same column.
    if (const auto file = TIniFile::Open(fileName, /*createIfMissing=*/true, /*readOnly=*/false)) {
        for (const auto& [section, key, value] : settings)
            file->WriteString(PadRight(key, 12), value, section);
    } else {
        Output.WriteLine("Unable to write " + dos::FromUtf8(dos::ExpandPath(fileName)));
    }
}

} // namespace

void FirstRunSetup(const std::string& fileName)
{
    // Detection comes before the first question, so a machine without usable graphics is reported
    // before the user has typed anything.
    const TGraphicsChoice detected = DetectGraphicsHardware();
    TConfiguration config{.GDriver = detected.Driver, .GMode = detected.Mode};

    ClearConsole();
    Output.WriteLine("Detected graphics hardware: " + DriverName(detected.Driver) + " mode " +
                     IntToStr(detected.Mode));
    config.MANPath = AskManPath();
    config.MANBackup = AskBackupPath();

    ClearConsole();
    config.NrPARFiles = AskLayoutFileCount();

    ClearConsole();
    config.Printer = AskPrinter();
    // A password file that is already there is kept in use; only its presence is tested here, not
    // its contents.
    config.PassWFile = FileExists(PasswordFileName) ? PasswordFileName : DefaultPasswordFileName();
    config.DataBasePath = GetProgramDir();

    Output.WriteLine("Saving configuration....");
    SaveConfiguration(fileName, config);
}

} // namespace somniva
