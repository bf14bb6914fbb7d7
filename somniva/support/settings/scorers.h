// The scorers' password file, which docs/password-file.md describes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace somniva {

struct TScorerRecord {
    std::string Name; // padded to 10 characters
    char Level;
};

// The last record in PasswordFileName with this password, whatever its case. A file that is
// missing or short ends the program.
std::optional<TScorerRecord> LookupScorer(std::string_view password);

} // namespace somniva
