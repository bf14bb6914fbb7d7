// The steps of an installation that touch files. A step that fails shows one error box and answers
// false. Directories come without a closing backslash.
#pragma once

#include "install/settings.h"
#include "install/views.h"

#include <string>
#include <string_view>

namespace install {

inline const std::string ExtractorName = "UNZIP.EXE";

struct PackageFile {
    std::string Directory, Name;

    std::string Path() const { return Directory + "\\" + Name; }
};

// Always false, for a step to return.
bool InstallErrorBox(std::string message);

bool MakeDestDir(ProgressLog& log, const std::string& directory);
// `log` may be null. The target is replaced whole or not at all, and a program stays one.
bool CopyPackageFile(ProgressLog* log, const PackageFile& source, const PackageFile& target);
void DeletePackageFile(const PackageFile& file);
void ChangeToDirectory(const std::string& directory);

// Runs the extractor, which is in the destination by then, on an archive of the source.
bool UnzipArchive(ProgressLog& log, const InstallSettings& settings, const std::string& archive,
                  const std::string& targetDirectory);

// WithConfigLine on a file, which is replaced whole or not at all.
bool ReplaceConfigLine(const PackageFile& file, std::string_view line, std::string_view key,
                       std::string_view anchor = {});

} // namespace install
