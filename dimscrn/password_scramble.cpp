#include "dimscrn/password_scramble.h"

namespace dimscrn {
namespace {

// A character moves round within its own run of codes, by a distance that depends on its place.
constexpr struct {
    int First, Count;
} Runs[] = {{0x20, 95}, {0x80, 128}};

void Rotate(std::string& text, int direction)
{
    int place = 0;
    for (char& character : text) {
        const int code = static_cast<unsigned char>(character);
        ++place;
        for (const auto [first, count] : Runs) {
            const int distance = 1 + 37 * place % (count - 1); // never a whole round
            if (code >= first && code < first + count)
                character = static_cast<char>(
                    first + (code - first + direction * distance + count) % count);
        }
    }
}

} // namespace

void ScramblePassword(std::string& text)
{
    Rotate(text, 1);
}

void UnscramblePassword(std::string& text)
{
    Rotate(text, -1);
}

} // namespace dimscrn
