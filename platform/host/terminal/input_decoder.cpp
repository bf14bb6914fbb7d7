#include "platform/host/terminal/input_decoder.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <string>

namespace host {
namespace {

constexpr char Escape = 0x1B;

// Terminals differ in which of these they send, but never in what one means.
constexpr struct {
    char Final;
    int Number; // only of those that end in "~"
    host::Key Key;
} SpecialKeys[] = {
    // clang-format off
    {'A', 0, Key::Up},     {'B', 0, Key::Down},     {'C', 0, Key::Right}, {'D', 0, Key::Left},
    {'H', 0, Key::Home},   {'~', 1, Key::Home},     {'~', 7, Key::Home},  {'~', 2, Key::Insert},
    {'F', 0, Key::End},    {'~', 4, Key::End},      {'~', 8, Key::End},   {'~', 3, Key::Delete},
    {'~', 5, Key::PageUp}, {'~', 6, Key::PageDown}, {'Z', 0, Key::Tab},
    {'P', 0, Key::F1},     {'Q', 0, Key::F2},       {'R', 0, Key::F3},    {'S', 0, Key::F4},
    {'~', 15, Key::F5},    {'~', 17, Key::F6},      {'~', 18, Key::F7},   {'~', 19, Key::F8},
    {'~', 20, Key::F9},    {'~', 21, Key::F10},     {'~', 23, Key::F11},  {'~', 24, Key::F12},
    // clang-format on
};

KeyStroke StrokeOf(char byte)
{
    switch (byte) {
    case '\r':
    case '\n': return {Key::Enter};
    case '\t': return {Key::Tab};
    case '\b':
    case 0x7F: return {Key::Backspace};
    case Escape: return {Key::Esc};
    }
    if (byte < ' ')
        return {.Character = static_cast<char32_t>(byte + 0x60), .Ctrl = true};
    return {.Character = static_cast<char32_t>(byte)};
}

std::optional<DecodedInput> DecodeCharacter(std::string_view bytes)
{
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t length = std::countl_one(lead);
    if (length == 0)
        return DecodedInput{StrokeOf(bytes[0]), 1};
    if (length == 1 || length > 4)
        return DecodedInput{{}, 1};

    char32_t character = lead & 0x7F >> length;
    for (std::size_t i = 1; i < length; ++i) {
        if (i == bytes.size())
            return std::nullopt;
        if ((bytes[i] & 0xC0) != 0x80)
            return DecodedInput{{}, i};
        character = character << 6 | (bytes[i] & 0x3F);
    }
    return DecodedInput{KeyStroke{.Character = character}, length};
}

TerminalInput InputOfSequence(const std::string& parameters, char final)
{
    int button = 0, column = 0, row = 0;
    if (std::sscanf(parameters.c_str(), "<%4d;%4d;%4d", &button, &column, &row) == 3)
        return button == 0 ? TerminalClick{column - 1, row - 1, final == 'M'} : TerminalInput{};

    int number = 0, modifiers = 1;
    std::sscanf(parameters.c_str(), "%4d;%4d", &number, &modifiers);
    --modifiers;
    for (const auto& special : SpecialKeys) {
        if (special.Final == final && (final != '~' || special.Number == number)) {
            return KeyStroke{.Key = special.Key,
                             .Shift = (modifiers & 1) || final == 'Z',
                             .Ctrl = (modifiers & 4) != 0,
                             .Alt = (modifiers & 2) != 0};
        }
    }
    return {};
}

// Esc, "[", "M" and three bytes, each 32 more than a number: the button (3 when any is let go) and
// the column and row, counted from 1. Terminals that cannot send the longer form send this one.
std::optional<DecodedInput> DecodeShortMouseReport(std::string_view bytes)
{
    constexpr std::size_t Length = 6;
    if (bytes.size() < Length)
        return std::nullopt;
    const auto number = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]) - 32; };
    const int button = number(3);
    if (button != 0 && button != 3)
        return DecodedInput{{}, Length};
    return DecodedInput{
        TerminalClick{std::max(number(4) - 1, 0), std::max(number(5) - 1, 0), button == 0}, Length};
}

// Esc, "[" or "O", parameters and a final character.
std::optional<DecodedInput> DecodeSequence(std::string_view bytes)
{
    const auto final = std::find_if(bytes.begin() + 2, bytes.end(),
                                    [](char byte) { return byte < ' ' || byte > '?'; });
    if (final == bytes.end())
        return std::nullopt;
    return DecodedInput{InputOfSequence({bytes.begin() + 2, final}, *final),
                        static_cast<std::size_t>(final - bytes.begin()) + 1};
}

} // namespace

std::optional<DecodedInput> DecodeInput(std::string_view bytes)
{
    if (bytes.empty() || bytes == std::string_view(&Escape, 1))
        return std::nullopt;
    if (bytes[0] != Escape)
        return DecodeCharacter(bytes);

    const char second = bytes[1];
    if (bytes.substr(0, 3) == "\x1B[M")
        return DecodeShortMouseReport(bytes);
    if (second == '[' || second == 'O')
        return DecodeSequence(bytes);
    if (second > ' ' && second <= '~')
        return DecodedInput{KeyStroke{.Character = static_cast<char32_t>(second), .Alt = true}, 2};
    return DecodedInput{KeyStroke{Key::Esc}, 1};
}

} // namespace host
