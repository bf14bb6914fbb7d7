// Finds out who is scoring: by the password file or, without one, by a number from 0 to 99.
#pragma once

#include <optional>
#include <string>

namespace somniva {

struct TScorer {
    std::string Name;
    std::string Password;
};

// Offers the password of `last`, if anybody. Empty after Cancel or a password that is not valid.
std::optional<TScorer> PasswordCheck(const TScorer& last);

} // namespace somniva
