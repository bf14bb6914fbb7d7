// Drives, the current directory and DOS paths.
//
// Every function of this layer takes a path in DOS form (C:\DATA\X.EDF, \DATA, ..\X) or in host
// form (/data/x.edf, ../x), or a mix of both. A path keeps the case it was given in, because that
// spelling decides between two host names that differ only in case: upper-case a path to show or
// compare it, never to use it.
#pragma once

#include "platform/dos/error.h"

#include <optional>
#include <string>
#include <string_view>

namespace dos {

// Only a-z change, so UTF-8 and code page 437 pass unharmed.
std::string UpperCase(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);
bool ContainsIgnoringCase(std::string_view text, std::string_view wanted);

struct PathParts {
    std::string Directory; // with its closing separator; empty when the path has none
    std::string Name;
    std::string Extension; // from the last "." of the last component
};
PathParts SplitPath(std::string_view path);

// The full DOS form: a drive, backslashes, no "." or "..". A closing separator is kept.
std::string ExpandPath(std::string_view path);

// The host path behind a path, with the host's spelling as far as the path exists. Empty when
// there is no such drive.
std::optional<std::string> HostPath(std::string_view path);

// In full DOS form; only a root ends in a backslash. It starts as the host's, on drive Z:.
std::string CurrentDirectory();

// Also makes the directory's drive the current one.
[[nodiscard]] Error ChangeDirectory(std::string_view path);

// Forgets every drive's current directory and takes the host's again.
void ResetCurrentDirectory();

} // namespace dos
