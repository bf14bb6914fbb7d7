/*
 * Carries out the chosen installation step by step, from the destination directory to the success
 * dialog. The extractor is copied before the archives because it is run from the destination, and
 * the start-up files are changed after the programs they name are unpacked. A failed step ends the
 * sequence at once, so the clean-up is skipped too.
 */
#include "install/sequence.h"

#include "install/dialogs.h"
#include "install/file_steps.h"
#include "platform/dos/files.h"
#include "platform/dos/spawn.h"
#include "platform/textui/application.h"

namespace install {
namespace {

bool UnzipArchives(ProgressLog& log, const InstallSettings& settings)
{
    // BIN.001 and DOC.001 are unpacked whatever the user chose. Only WIN.001 goes to the Windows
    // directory.
    const struct {
        bool Wanted;
        const char* Name;
        const std::string& Target;
    } archives[] = {
        {true, "BIN.001", settings.Destination},
        {true, "DOC.001", settings.Destination},
        {settings.ControlCentre, "DOS.001", settings.Destination},
        {settings.DosSaver, "DOS.002", settings.Destination},
        {settings.WindowsSaver, "WIN.001", settings.Windows},
    };
    for (const auto& archive : archives) {
        if (archive.Wanted && !UnzipArchive(log, settings, archive.Name, archive.Target))
            return false;
    }
    return true;
}

bool UpdateAutoexec(ProgressLog& log, const InstallSettings& settings)
{
    log.AddLine("Updating AUTOEXEC.BAT file");
    const PackageFile autoexec{"C:", "AUTOEXEC.BAT"};
    // Without a backup the file is left alone. The VIDRIX.EXE line must go in first, since it is
    // the anchor behind which a new DORMIVID.EXE line is placed.
    if (!CopyPackageFile(nullptr, autoexec, {"C:", "AUTOEXEC.VBE"}) ||
        !ReplaceConfigLine(autoexec, settings.Destination + "\\VIDRIX.EXE", "VIDRIX.EXE"))
        return false;
    // Suspend after 5 minutes, off 15 minutes later.
    return !settings.DosSaver ||
           ReplaceConfigLine(autoexec, settings.Destination + "\\DORMIVID.EXE 5 15", "DORMIVID.EXE",
                             "VIDRIX.EXE");
}

bool UpdateWindowsConfig(ProgressLog& log, const std::string& windows)
{
    log.AddLine("Updating Windows Configuration");
    const PackageFile winIni{windows, "WIN.INI"}, systemIni{windows, "SYSTEM.INI"};
    // A backup that fails is reported, but does not stop the update.
    CopyPackageFile(nullptr, winIni, {windows, "WIN.VBE"});
    CopyPackageFile(nullptr, systemIni, {windows, "SYSTEM.VBE"});
    // A missing key is added right behind its section header, which keeps it inside the section.
    // The calls rewrite the file one after another, so a later failure leaves the earlier changes
    // in place.
    return ReplaceConfigLine(winIni, "ScreenSaveActive=1", "ScreenSaveActive", "[windows]") &&
           ReplaceConfigLine(winIni, "ScreenSaveTimeOut=600", "ScreenSaveTimeOut", "[windows]") &&
           ReplaceConfigLine(systemIni, "SCRNSAVE.EXE=" + windows + "\\DORMIVID.SCR",
                             "SCRNSAVE.EXE", "[boot]");
}

void RunConfigUtility(const std::string& destination)
{
    // The utility shares the terminal, so the application steps aside while it runs. Its result is
    // ignored, and the installation counts as done either way.
    textui::Application::Current().SuspendDuring(
        [&] { dos::Spawn(destination + "\\VXSETUP.EXE", {}, host::ChildStreams::Shared); });
}

} // namespace

bool InstallPackage(ProgressLog& log, const InstallSettings& settings)
{
    const PackageFile extractor{settings.Source, ExtractorName};
    const PackageFile extractorCopy{settings.Destination, ExtractorName};
    if (!MakeDestDir(log, settings.Destination) ||
        !CopyPackageFile(&log, extractor, extractorCopy) || !UnzipArchives(log, settings))
        return false;
    if (settings.UpdateAutoexec && !UpdateAutoexec(log, settings))
        return false;
    // The configuration names the saver's file, so it is changed only when that saver is
    // installed.
    if (settings.WindowsSaver && settings.UpdateWindowsConfig &&
        !UpdateWindowsConfig(log, settings.Windows))
        return false;
    if (settings.RunConfigUtility)
        RunConfigUtility(settings.Destination);

    // When both paths are the same file, deleting the copy would remove the package's own
    // extractor.
    if (!dos::SameFile(extractor.Path(), extractorCopy.Path()))
        DeletePackageFile(extractorCopy);
    for (const char* workFile : {"tempfile.001", "tempfile.002"})
        DeletePackageFile({settings.Destination, workFile});
    ShowSuccessDialog(settings);
    return true;
}

} // namespace install
