// A sorted list of files, and the search that fills it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace somniva {

// Full names in the case they were found in, ordered without regard to case.
class TFileList {
public:
    // A file that is held already, by whatever path, is not added.
    void Insert(std::string_view name);
    // The name under which the list holds that file, or null.
    const std::string* Find(std::string_view name) const;

    int Count() const { return static_cast<int>(names.size()); }
    bool Empty() const { return names.empty(); }
    const std::string& operator[](int index) const { return names[index]; }
    auto begin() const { return names.begin(); }
    auto end() const { return names.end(); }

private:
    std::vector<std::string> names;
};

enum class Recurse : bool { No, Yes };

// Adds the ordinary files that match. False when `directory` cannot be listed; a subdirectory
// that cannot is named on the console and skipped.
bool FindFilesRecursive(const std::string& directory, const std::string& mask, Recurse recurse,
                        TFileList& list);

} // namespace somniva
