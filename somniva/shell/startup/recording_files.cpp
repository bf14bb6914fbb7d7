/*
 * Finds the files that bear the recording's name, keeps those of one patient that overlap in time,
 * and narrows the period to what they all cover. SearchFiles collects the names, has them opened
 * with the EDF files in front, and merges them one by one into the shared Recording and
 * FoundFiles. FindManFile and FindAutomaticAnalysis look things up in that list, so the search
 * must run first. BackUpManFile in turn needs the ManFileName that FindManFile sets.
 */
#include "somniva/shell/startup/recording_files.h"

#include "platform/dos/code_page.h"
#include "platform/dos/files.h"
#include "somniva/recording/edf_file.h"
#include "somniva/recording/event_file.h"
#include "somniva/shell/startup/command_line.h"
#include "somniva/shell/startup/configuration.h"
#include "somniva/support/console/text_screen.h"
#include "somniva/support/disk.h"
#include "somniva/support/maths.h"
#include "somniva/support/program_error.h"
#include "somniva/support/texts.h"

#include <algorithm>

namespace somniva {

TFileList FoundFiles;
TRecordingInfo Recording;
std::string ManFileName;

namespace {

std::string EventFileName()
{
    return RecordingName() + ".MAN";
}

// Tries the file as EDF and then as an event file; null means that it opened as neither. The
// second attempt is made even when the first left a complaint, so a caller that passes one must
// look at it before the result.
std::shared_ptr<THeaderFile> OpenHeaderFile(const std::string& name,
                                            std::string* complaint = nullptr)
{
    if (auto recording = TEdfFile::Open(name, complaint))
        return recording;
    return TEventFile::Open(name, TEventFile::Access::Read);
}

TFileList FindCandidates()
{
    TFileList candidates;
    for (const std::string& directory : SearchDirectories()) {
        const std::string shown = dos::FromUtf8(dos::ExpandPath(directory));
        if (!DirExists(directory))
            Output.WriteLine("Error changing to directory " + shown);
        else if (!FindFilesRecursive(directory, RecordingName() + ".*", Recurse::Yes, candidates))
            Output.WriteLine("Cannot get directory " + shown);
    }
    // Here only the event file is looked for, not every extension, and a directory that cannot be
    // listed is passed over without a message. A file already found above is not listed twice,
    // since TFileList drops duplicates.
    for (const std::string& directory : {Config.MANPath, Config.AUTOPath})
        FindFilesRecursive(directory, EventFileName(), Recurse::Yes, candidates);
    return candidates;
}

void ReportLeftOut(const std::string& name, const char* reason)
{
    Output.WriteLine(dos::FromUtf8(dos::ExpandPath(name)) + ": not used, " + reason);
}

// A file without a start or a length would leave the others no period at all.
bool CoversAPeriod(const THeaderFile& file)
{
    if (file.TotalSeconds() >= 1)
        return true;
    ReportLeftOut(file.FileName(), "it lasts less than a second");
    return false;
}

// Recordings come before event files. Those of all patients lie in one directory, so one that
// merely has the same name must not say whose recording this is.
std::vector<std::shared_ptr<THeaderFile>> OpenCandidates(bool& startless)
{
    std::vector<std::shared_ptr<THeaderFile>> files;
    for (const std::string& name : FindCandidates()) {
        // Layout files are named after the recording too, so the search mask picks them up.
        if (HasExt(name, ".PAR"))
            continue;
        std::string complaint;
        const auto file = OpenHeaderFile(name, &complaint);
        if (!complaint.empty())
            FatalError(complaint);
        // A file that opened but is too short has been reported by CoversAPeriod already. The
        // second branch therefore asks for a file that did not open, or the same name could be
        // reported twice.
        if (file && CoversAPeriod(*file)) {
            files.push_back(file);
        } else if (!file && TEdfFile::LacksOnlyAStart(name)) {
            ReportLeftOut(name, "it has no valid start date and time");
            startless = true;
        }
    }
    // MergeRecordingFile takes patient and first period from the front file, so this order decides
    // whose recording it is. The partition is stable, which keeps the sorted order of names within
    // both groups.
    std::ranges::stable_partition(
        files, [](const auto& file) { return dynamic_cast<TEdfFile*>(file.get()) != nullptr; });
    return files;
}

TDateTime EndOf(const THeaderFile& file)
{
    TDateTime end = file.StartDateTime();
    end.AddSeconds(Round(file.TotalSeconds()));
    return end;
}

// The first file says whose recording it is; each later one can only narrow the period.
bool MergeRecordingFile(const THeaderFile& file)
{
    // The first file also passes through the tests below. It matches its own patient and overlaps
    // itself, because CoversAPeriod has made sure of at least one second, so it is accepted and
    // the list is no longer empty for the next file.
    if (FoundFiles.Empty())
        Recording = {file.PatientId(), file.StartDateTime(), EndOf(file)};
    if (file.PatientId() != Recording.Ident)
        return false;
    if (!OverlapsRecording(file)) {
        ReportLeftOut(file.FileName(), "it covers another period");
        return false;
    }
    // The later start and the earlier end remain. Files from 22:00 to 06:00 and from 22:10 to
    // 07:00 leave 22:10 to 06:00, a Duration of 28200 seconds.
    Recording.StartTime =
        std::ranges::max(Recording.StartTime, file.StartDateTime(), {}, &TDateTime::Seconds);
    Recording.EndTime = std::ranges::min(Recording.EndTime, EndOf(file), {}, &TDateTime::Seconds);
    Recording.Duration = Trunc(Recording.EndTime.Seconds() - Recording.StartTime.Seconds());
    return true;
}

// At any depth, and under whatever drive or link the directory was named.
bool LiesIn(const std::string& file, const std::string& directory)
{
    for (auto end = file.find('\\'); end != file.npos; end = file.find('\\', end + 1)) {
        if (dos::SameFile(file.substr(0, end + 1), directory))
            return true;
    }
    return false;
}

} // namespace

bool SearchFiles()
{
    // Both are cleared before anything can fail, so a failed search does not leave the previous
    // recording behind.
    FoundFiles = {};
    Recording = {};
    if (!DirExists(dos::CurrentDirectory())) {
        Output.WriteLine("SEARCHFILES: Error getting current directory name");
        return false;
    }

    bool startless = false;
    for (const auto& file : OpenCandidates(startless)) {
        if (MergeRecordingFile(*file))
            FoundFiles.Insert(file->FileName());
    }
    // Files without a start have been named one by one already; this line explains why nothing at
    // all is left.
    if (FoundFiles.Empty() && startless)
        Output.WriteLine("Unable to get startdate and/or time from file(s)");
    return !FoundFiles.Empty();
}

// Touching is not overlapping: a file that starts at the very second the recording ends gives
// false. During the search the period is the one narrowed so far.
bool OverlapsRecording(const THeaderFile& file)
{
    return file.StartDateTime().Seconds() < Recording.EndTime.Seconds() &&
           EndOf(file).Seconds() > Recording.StartTime.Seconds();
}

// Prefers the expected path as the list spells it, then an event file elsewhere below MANPath. If
// neither is found, the expected path stays as the name for a new file.
void FindManFile()
{
    ManFileName = dos::ExpandPath(Config.MANPath + EventFileName());
    if (const std::string* found = FoundFiles.Find(ManFileName)) {
        ManFileName = *found;
        return;
    }
    // An unreadable file may hold the latest scorings, so an older copy must not stand in for it.
    if (FileExists(ManFileName) && !OpenHeaderFile(ManFileName))
        return;
    // AUTOPath may lie below MANPath, so it is excluded, or manual scoring could go into the file
    // of an automatic analysis.
    const auto below = std::ranges::find_if(FoundFiles, [](const std::string& name) {
        return IsEventFileName(name) && LiesIn(name, Config.MANPath) &&
               !LiesIn(name, Config.AUTOPath);
    });
    if (below != FoundFiles.end())
        ManFileName = *below;
}

// A damaged or unreadable file is still copied when there is no earlier backup, since then nothing
// can be lost by it.
void BackUpManFile()
{
    if (Config.MANBackup.empty() || !FileExists(ManFileName))
        return;
    const std::string backup = dos::ExpandPath(Config.MANBackup + RecordingName() + ".BAK");
    const auto file = TEventFile::Open(ManFileName, TEventFile::Access::Read);
    // The earlier copy may be all that is left of the scorings.
    if ((!file || file->IsDamaged()) && FileExists(backup))
        Output.WriteLine("Warning! The .MAN file is damaged. Keeping " + dos::FromUtf8(backup));
    else if (!CopyFileQuiet(ManFileName, backup))
        Output.WriteLine("Warning! Unable to make the backup copy " + dos::FromUtf8(backup));
}

// The name is copied out of the list, so the result stays valid when a new search refills it.
std::optional<std::string> FindAutomaticAnalysis()
{
    const std::string* found = FoundFiles.Find(Config.AUTOPath + EventFileName());
    return found ? std::optional(*found) : std::nullopt;
}

bool IsEventFileName(std::string_view name)
{
    return HasExt(name, ".MAN");
}

std::string GetRecordingIdent(const std::string& name)
{
    const auto file = OpenHeaderFile(name);
    return file ? file->RecordingId() : "";
}

} // namespace somniva
