// File and directory helpers: tests, names, the backup copy and the pruning of old files.
#pragma once

#include "platform/dos/stream.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace somniva {

// Hidden files and directories do not count.
bool FileExists(std::string_view name);
// -1 when there is no such file.
std::int64_t GetFileSizeByName(std::string_view name);
bool DirExists(std::string_view path);
inline constexpr std::string_view ReservedFileNameChars = " .\"/\\[]:|<>+=;,*?";
// True when the directory can be entered and DOS allows every character of the file's name.
bool IsValidFileName(std::string_view path);

// Upper-cased, for showing.
std::string FileNameWithExt(std::string_view path);
// The full path with the file's name upper-cased. `ext` carries its own ".".
std::string ChangeExt(std::string_view path, std::string_view ext);
// Looks at the file's own extension only, whatever its case.
bool HasExt(std::string_view path, std::string_view ext);
std::string AddBackslash(std::string_view s);
// For showing only: "C:...ING.MAN".
std::string AbbreviatePath(std::string_view path, int length);
// The running program's directory, ending in a backslash.
std::string GetProgramDir();

// Commits an open file to disk: 0, or the DOS error code.
int FlushHandle(dos::Stream& stream);

// Dest gets Source's bytes, time and attributes, or stays as it was. `progress` may be empty.
[[nodiscard]] bool CopyFile(std::string_view source, std::string_view dest,
                            const std::function<void(float percent)>& progress);
[[nodiscard]] bool CopyFileQuiet(std::string_view source, std::string_view dest);

// Of the files "*" + ext in `dir` that `isOurs` accepts, deletes all but the `count` newest. Other
// software uses the same extensions, hence the test. A negative count deletes nothing.
void KeepNewestFiles(std::string_view dir, std::string_view ext, int count,
                     const std::function<bool(const std::string& path)>& isOurs);

} // namespace somniva
