/*
 * Translates a host key stroke into the word of scan code and character that a program reads. Each
 * stroke first gets four candidate words, one per modifier state: special keys from a table,
 * characters from the US keyboard rows, F1 to F10 by counting on from F1. The modifiers held then
 * pick one of the four, and 0 stands for no word.
 */
#include "platform/input/key_words.h"

#include "platform/dos/code_page.h"
#include "platform/pc/registers.h"

#include <string_view>

namespace input {
namespace {

using host::Key;

// 0 where the combination has no word.
struct Words {
    KeyWord Plain, Shift, Ctrl, Alt;
};

constexpr std::pair<Key, Words> SpecialKeys[] = {
    {Key::Esc, {0x011B, 0x011B, 0x011B, 0x0100}},
    {Key::Enter, {0x1C0D, 0x1C0D, 0x1C0A, 0x1C00}},
    {Key::Tab, {0x0F09, 0x0F00, 0x9400, 0xA500}},
    {Key::Backspace, {0x0E08, 0x0E08, 0x0E7F, 0x0E00}},
    {Key::Home, {0x47E0, 0x47E0, 0x77E0, 0x9700}},
    {Key::Up, {0x48E0, 0x48E0, 0x8DE0, 0x9800}},
    {Key::PageUp, {0x49E0, 0x49E0, 0x84E0, 0x9900}},
    {Key::Left, {0x4BE0, 0x4BE0, 0x73E0, 0x9B00}},
    {Key::Right, {0x4DE0, 0x4DE0, 0x74E0, 0x9D00}},
    {Key::End, {0x4FE0, 0x4FE0, 0x75E0, 0x9F00}},
    {Key::Down, {0x50E0, 0x50E0, 0x91E0, 0xA000}},
    {Key::PageDown, {0x51E0, 0x51E0, 0x76E0, 0xA100}},
    {Key::Insert, {0x52E0, 0x52E0, 0x92E0, 0xA200}},
    {Key::Delete, {0x53E0, 0x53E0, 0x93E0, 0xA300}},
    {Key::PadEnter, {0xE00D, 0xE00D, 0xE00A, 0xA600}},
    {Key::PadPlus, {0x4E2B, 0x4E2B, 0x9000, 0x4E00}},
    {Key::PadMinus, {0x4A2D, 0x4A2D, 0x8E00, 0x4A00}},
    {Key::PadStar, {0x372A, 0x372A, 0x9600, 0x3700}},
    {Key::PadSlash, {0xE02F, 0xE02F, 0x9500, 0xA400}},
    {Key::F11, {0x8500, 0x8700, 0x8900, 0x8B00}},
    {Key::F12, {0x8600, 0x8800, 0x8A00, 0x8C00}},
};

// The scan codes run on along each row.
constexpr struct {
    pc::Byte FirstScanCode;
    std::string_view Plain, Shifted;
} Rows[] = {
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {0x39, " ", " "},
};

pc::Byte ScanCodeOf(char character)
{
    for (const auto& row : Rows) {
        // npos is the largest value, so min picks the string that has the character. 'D' stands at
        // place 2 of the row from 0x1E, which gives 0x20.
        const std::size_t place = std::min(row.Plain.find(character), row.Shifted.find(character));
        if (place != std::string_view::npos)
            return static_cast<pc::Byte>(row.FirstScanCode + place);
    }
    return 0;
}

Words CharacterWords(char32_t codePoint)
{
    const std::optional<char> character = dos::FromUnicode(codePoint);
    if (!character || codePoint < ' ')
        return {};
    const KeyWord plain = KeyWordOf(*character);
    const pc::Byte scanCode = pc::High(plain);
    // Ctrl keeps the low five bits of the character: 'c' is 0x63 with scan code 0x2E and becomes
    // 0x2E03.
    const bool hasControlCode = *character >= 'A' && *character <= 'z';
    const bool inTopRow = scanCode >= 0x02 && scanCode <= 0x0D;
    // The character is taken as already shifted, so both words are the same. Alt moves the top row
    // to other codes: '1' goes from 0x02 to 0x78, giving 0x7800. A character on no key has scan
    // code 0 and so no word with Alt.
    return {.Plain = plain,
            .Shift = plain,
            .Ctrl = hasControlCode ? pc::MakeWord(scanCode, *character & 0x1F) : KeyWord{0},
            .Alt = pc::MakeWord(inTopRow ? scanCode + 0x76 : scanCode, 0)};
}

Words WordsOf(const host::KeyStroke& stroke)
{
    for (const auto& [key, words] : SpecialKeys) {
        if (key == stroke.Key)
            return words;
    }
    if (stroke.Key == Key::Character)
        return CharacterWords(stroke.Character);
    // Relies on F1 to F10 having consecutive values in Key: plain F3 is 0x3B00 + 0x200 = 0x3D00.
    // F11 and F12 do not continue this run and stand in the table.
    const auto after = [&](KeyWord f1) {
        return static_cast<KeyWord>(
            f1 + 0x100 * (static_cast<int>(stroke.Key) - static_cast<int>(Key::F1)));
    };
    return {after(kbF1), after(kbShiftF1), after(kbCtrlF1), after(kbAltF1)};
}

} // namespace

std::optional<KeyWord> KeyWordOf(const host::KeyStroke& stroke)
{
    const Words words = WordsOf(stroke);
    // Alt outranks Ctrl, and Ctrl outranks Shift; the lower ones are then ignored.
    const KeyWord word = stroke.Alt     ? words.Alt
                         : stroke.Ctrl  ? words.Ctrl
                         : stroke.Shift ? words.Shift
                                        : words.Plain;
    return word != 0 ? std::optional(word) : std::nullopt;
}

KeyWord KeyWordOf(char character)
{
    return pc::MakeWord(ScanCodeOf(character), static_cast<pc::Byte>(character));
}

} // namespace input
