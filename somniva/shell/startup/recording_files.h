// The recording under review: the files that belong to it and the period that they all cover.
#pragma once

#include "somniva/recording/header_file.h"
#include "somniva/shell/startup/file_list.h"
#include "somniva/support/date_time.h"

namespace somniva {

struct TRecordingInfo {
    std::string Ident; // the patient identification that all its files carry
    TDateTime StartTime, EndTime;
    std::int32_t Duration = -1; // in seconds
};

extern TFileList FoundFiles;
extern TRecordingInfo Recording;
// The event file that scoring goes to. It need not exist yet.
extern std::string ManFileName;

// Fills FoundFiles and Recording from the command line's directories and the configured ones.
// False when no file was accepted. The console names each file of the recording that is left out
// and says why.
bool SearchFiles();
// False for a file of another night, which is none of the recording's whatever its name.
bool OverlapsRecording(const THeaderFile& file);
// Sets ManFileName.
void FindManFile();
// Copies the event file into the backup directory. A line on the console says when it could not.
void BackUpManFile();

// The recording's event file in the directory of automatic analyses, when the search found it.
std::optional<std::string> FindAutomaticAnalysis();

// By its own extension.
bool IsEventFileName(std::string_view name);
// The local recording identification of an EDF file or an event file; empty for any other file.
std::string GetRecordingIdent(const std::string& name);

} // namespace somniva
