/*
 * Collects files that match a mask from a directory and, on request, from the tree below it, into
 * a sorted list without duplicates. FindFilesRecursive handles the top directory itself and leaves
 * the rest to AddMatchesBelow, which calls itself for each subdirectory. One TreeWalk is shared by
 * the whole descent and remembers where it has been.
 */
#include "somniva/shell/startup/file_list.h"

#include "platform/dos/code_page.h"
#include "platform/dos/files.h"
#include "platform/dos/program.h"
#include "somniva/support/console/text_screen.h"
#include "somniva/support/disk.h"
#include "somniva/support/texts.h"

#include <algorithm>

namespace somniva {
namespace {

bool AddMatches(const std::string& directory, const std::string& mask, TFileList& list)
{
    const auto entries = dos::FindFiles(AddBackslash(directory) + mask);
    // False means that the directory could not be listed. One without matches is still a success.
    if (!entries)
        return false;
    for (const dos::DirEntry& entry : *entries)
        list.Insert(AddBackslash(directory) + entry.Name);
    return true;
}

void AddMatchesBelow(const std::string& parent, const std::string& mask, dos::TreeWalk& walk,
                     TFileList& list)
{
    dos::EndIfRequested(); // a whole disk takes minutes
    const auto entries = dos::FindFiles(AddBackslash(parent) + "*.*", dos::faDirectory);
    if (!entries)
        return;
    for (const dos::DirEntry& entry : *entries) {
        const std::string directory = AddBackslash(parent) + entry.Name;
        // The attribute is tested first, so plain files are not entered as visited. A directory
        // reached a second time is skipped, which keeps a link to a parent from causing endless
        // recursion.
        if (!(entry.Attributes & dos::faDirectory) || !walk.FirstVisit(directory))
            continue;
        // An unusable subdirectory is reported and passed over, and the walk goes on with the
        // next. Only a failure at the top makes FindFilesRecursive return false.
        if (!DirExists(directory)) {
            Output.WriteLine();
            Output.WriteLine("Unable to change to directory " + dos::FromUtf8(directory));
        } else if (!AddMatches(directory, mask, list)) {
            Output.WriteLine("Cannot get directory \"" + dos::FromUtf8(directory) + '"');
        } else {
            AddMatchesBelow(directory, mask, walk, list);
        }
    }
}

} // namespace

void TFileList::Insert(std::string_view name)
{
    if (Find(name))
        return;
    const std::string full = dos::ExpandPath(name);
    // Keeps the list sorted by full path regardless of case: C:\b\X goes between C:\A\X and
    // C:\C\X. FindOtherEventFile depends on this order, as it takes the last match.
    names.insert(std::ranges::upper_bound(names, UpperCase(full), {}, UpperCase), full);
}

const std::string* TFileList::Find(std::string_view name) const
{
    const std::string fileName = FileNameWithExt(name);
    const auto held = std::ranges::find_if(names, [&](const std::string& other) {
        // Both tests must hold, so one file reached under two different file names is listed
        // twice.
        return FileNameWithExt(other) == fileName && dos::SameFile(other, name);
    });
    return held == names.end() ? nullptr : &*held;
}

bool FindFilesRecursive(const std::string& directory, const std::string& mask, Recurse recurse,
                        TFileList& list)
{
    const std::string top = dos::ExpandPath(directory);
    if (!AddMatches(top, mask, list))
        return false;
    dos::TreeWalk walk;
    // Marks the top as visited before the descent, so that a link back to it is not walked again.
    if (recurse == Recurse::Yes && walk.FirstVisit(top))
        AddMatchesBelow(top, mask, walk, list);
    return true;
}

} // namespace somniva
