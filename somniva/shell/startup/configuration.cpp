/*
 * Builds a TConfiguration from the shared or local configuration file and then lets the site
 * settings override parts of it. ReadConfiguration sets the order: graphics, directories, password
 * file, numbers and printer, and last the site settings, which use the values read so far as their
 * defaults. A required value that is missing or malformed ends the program through RefuseValue.
 * The result is returned, but PasswordFileName is set directly as a side effect.
 */
#include "somniva/shell/startup/configuration.h"

#include "platform/dos/paths.h"
#include "somniva/shell/startup/console_texts.h"
#include "somniva/shell/startup/first_run_setup.h"
#include "somniva/shell/startup/graphics_setup.h"
#include "somniva/support/console/text_screen.h"
#include "somniva/support/disk.h"
#include "somniva/support/numbers.h"
#include "somniva/support/program_error.h"
#include "somniva/support/settings/ini_file.h"
#include "somniva/support/settings/site_settings.h"

namespace somniva {

// Holds the defaults of its type until a result of ReadConfiguration is assigned to it.
TConfiguration Config;

namespace {

const std::string LocalConfigFileName = "SOMNIVA.CFG";
constexpr std::string_view AnySection;

// Must not return: RequiredInteger dereferences its optional right after the call.
[[noreturn]] void RefuseValue(const std::string& key)
{
    FatalError("CFG file error. Invalid value for " + key);
}

// Keys match in any case, so `key` is spelt as the message has it.
int RequiredInteger(TIniFile& file, const std::string& key)
{
    const auto text = file.ReadString(key, ProgramSection);
    // A missing key is treated like text that is not a number.
    if (!text || !IsInteger(*text))
        RefuseValue(key);
    return StrToInt(*text);
}

std::string ReadText(TIniFile& file, std::string_view key, std::string_view section = AnySection)
{
    return file.ReadString(key, section).value_or("");
}

std::string DirectoryOrNone(const std::string& path)
{
    // An empty path stays empty, since that is how a directory that was not given is recognised
    // later.
    return path.empty() ? path : AddBackslash(path);
}

// A directory that is not given is the root of the current drive, unless that is the host's root:
// a search there would walk every file system of the host and take the files of other people's
// recordings of the same name, and new files would go there. The current directory stands in.
std::string DirectoryOrRoot(const std::string& path, const std::string& key)
{
    if (!path.empty())
        return AddBackslash(path);
    if (dos::HostPath("\\") != "/")
        return "\\";
    // The current directory cannot stand in when it is the host's root as well, so the setting
    // becomes a fatal error.
    if (dos::HostPath(".") == "/")
        RefuseValue(key);
    return AddBackslash(dos::CurrentDirectory());
}

void ReadGraphics(TIniFile& file, TConfiguration& config)
{
    const TGraphicsChoice detected = DetectGraphicsHardware();
    config.GDriver = RequiredInteger(file, "GDriver");
    config.GMode = RequiredInteger(file, "Gmode");
    // A detected driver number equal to or above the configured one keeps the configured pair.
    // With 9 configured, 9 or 10 passes, while 3 leads to the warning and to the detected pair.
    if (detected.Driver >= config.GDriver)
        return;

    ClearConsole();
    Output.WriteLine("WARNING! Contact your system manager!");
    Output.WriteLine();
    Output.WriteLine("Your PC has " + DriverName(detected.Driver) + " installed.");
    Output.WriteLine("SOMNIVA was instructed earlier to use the " + DriverName(config.GDriver) +
                     " mode. These are incompatible.");
    Output.WriteLine();
    Output.WriteLine("Reinstall hardware and/or drivers.");
    Output.WriteLine();
    Output.WriteLine("SOMNIVA will now continue with the detected hardware.");
    Output.WriteLine();
    // Replaced after the messages, which still name the configured driver. Driver and mode change
    // together because a mode number has meaning only with its driver.
    config.GDriver = detected.Driver;
    config.GMode = detected.Mode;
    WaitForConfirm(ConfirmPrompt);
}

void ReadDirectories(TIniFile& file, TConfiguration& config)
{
    config.MANPath = DirectoryOrRoot(ReadText(file, "MANPath", DirectoriesSection), "MANPath");
    config.AUTOPath = DirectoryOrNone(ReadText(file, "AUTOPath"));
    if (config.AUTOPath.empty())
        config.AUTOPath = config.MANPath + "AUTO\\";
    config.BMPPath = DirectoryOrNone(ReadText(file, "BMPPath"));
    config.MANBackup = DirectoryOrNone(ReadText(file, "MANBackup"));
    config.DataBasePath = DirectoryOrNone(ReadText(file, "DataBasePath"));
}

void ReadPasswordFileName(TIniFile& file, TConfiguration& config)
{
    const auto configured = file.ReadString("PassWFile", AnySection);
    config.PassWFile = configured.value_or("");
    // A missing key leaves PassWFile empty, but PasswordFileName then gets the default name in the
    // program's directory.
    PasswordFileName = configured.value_or(DefaultPasswordFileName());
    // No warning when the site settings name a password file, since ApplySiteSettings can still
    // replace this one.
    if (!FileExists(PasswordFileName) && SiteIniRead("tiw", "passwordfile", "").empty()) {
        Output.WriteLine("Warning! Password file does not exist!");
        WaitForConfirm(ConfirmPrompt);
    }
}

int ReadCopies(TIniFile& file)
{
    // A missing key means one copy. A value that is present must be an integer from 1 to
    // MaxCopies, or the program ends.
    const std::string text = file.ReadString("NrCopies", AnySection).value_or("1");
    if (!IsInteger(text) || StrToInt(text) < 1 || StrToInt(text) > MaxCopies)
        RefuseValue("NrCopies");
    return StrToInt(text);
}

std::string ReadPrinterSetting(TIniFile& file, std::string_view key)
{
    constexpr std::string_view Escape = "\"Esc\"";
    std::string text = ReadText(file, key, ProgramSection);
    // Each "Esc", quotes included, becomes the single escape byte, so "Esc"E turns into 1B
    // followed by E. The search goes on from the replacement, which cannot match again.
    for (auto at = text.find(Escape); at != text.npos; at = text.find(Escape, at))
        text.replace(at, Escape.size(), "\x1B");
    return text;
}

TPrinterSettings ReadPrinter(TIniFile& file)
{
    // Braced initialisers are evaluated in the order written, so with several bad values the first
    // in this list is the one reported.
    return {
        .PrnType = RequiredInteger(file, "PRNtype"),
        .PrnPort = RequiredInteger(file, "PRNport"),
        .PrnOrient = RequiredInteger(file, "PRNorient"),
        .NrCopies = ReadCopies(file),
        .Prn1Setting = ReadPrinterSetting(file, "Prn1Setting"),
        .Prn2Setting = ReadPrinterSetting(file, "Prn2Setting"),
        .Prn3Setting = ReadPrinterSetting(file, "Prn3Setting"),
    };
}

// Each current value is passed as the default, so a setting that the site file lacks keeps what
// the configuration file gave.
void ApplySiteSettings(TConfiguration& config)
{
    config.MANPath = DirectoryOrRoot(SiteIniRead(DirectoriesSection, "LocalMANdir", config.MANPath),
                                     "LocalMANdir");
    config.AUTOPath =
        DirectoryOrRoot(SiteIniRead(DirectoriesSection, "autodir", config.AUTOPath), "autodir");
    PasswordFileName = SiteIniRead("tiw", "passwordfile", PasswordFileName);
    config.DataBasePath = DirectoryOrRoot(
        SiteIniRead(ProgramSection, "databasedir", config.DataBasePath), "databasedir");
    config.BMPPath = DirectoryOrNone(SiteIniRead(ProgramSection, "bmpdir", config.BMPPath));
}

} // namespace

std::string DefaultPasswordFileName()
{
    return GetProgramDir() + "SOMNIVA.PWD";
}

TConfiguration ReadConfiguration()
{
    // The shared file wins when it exists. First-run set-up is reached only without it, and so
    // receives the local name.
    const std::string& fileName =
        FileExists(SharedConfigFileName) ? SharedConfigFileName : LocalConfigFileName;
    if (!FileExists(fileName))
        FirstRunSetup(fileName);
    const auto file = TIniFile::Open(fileName, /*createIfMissing=*/false, /*readOnly=*/true);
    if (!file)
        FatalError("Unable to read configuration file");

    TConfiguration config;
    ReadGraphics(*file, config);
    ReadDirectories(*file, config);
    ReadPasswordFileName(*file, config);
    config.NrPARFiles = RequiredInteger(*file, "NrPARfiles");
    config.Printer = ReadPrinter(*file);
    // Has to come after the directories and the password file name are read, or those steps would
    // overwrite the site's values.
    if (FileExists(SiteSettingsFileName))
        ApplySiteSettings(config);
    return config;
}

} // namespace somniva
