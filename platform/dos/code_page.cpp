/*
 * Converts between code page 437, Unicode code points and UTF-8. ToUnicode and FromUnicode handle
 * single characters through one shared table, and the conversions of whole texts loop over them.
 * EncodeUtf8 builds the bytes of one character. The offset functions decode nothing: they step
 * over continuation bytes.
 */
#include "platform/dos/code_page.h"

#include <bit>

namespace dos {
namespace {

// The position is the code less 80h, so the order must not change: Ç at 0 is code 80h.
constexpr std::u32string_view UpperHalf = U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                          U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                          U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                          U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(UpperHalf.size() == 128);

} // namespace

char32_t ToUnicode(char ch)
{
    // Where char is signed, codes from 80h up are negative and would miss the table without this
    // cast.
    const auto code = static_cast<unsigned char>(ch);
    return code < 0x80 ? code : UpperHalf[code - 0x80];
}

std::optional<char> FromUnicode(char32_t codePoint)
{
    if (codePoint < 0x80)
        return static_cast<char>(codePoint);
    const std::size_t index = UpperHalf.find(codePoint);
    if (index == UpperHalf.npos)
        return std::nullopt;
    return static_cast<char>(0x80 + index);
}

std::string ToUtf8(std::string_view codePageText)
{
    std::string text;
    for (const char ch : codePageText)
        text += EncodeUtf8(ToUnicode(ch));
    return text;
}

std::string ToPrintableUtf8(char ch)
{
    const char32_t codePoint = ToUnicode(ch);
    return codePoint < ' ' || codePoint == 0x7F ? "?" : EncodeUtf8(codePoint);
}

std::string FromUtf8(std::string_view utf8Text)
{
    std::string text;
    for (std::size_t i = 0; i < utf8Text.size();) {
        const auto lead = static_cast<unsigned char>(utf8Text[i++]);
        // The leading one bits give the sequence's length: 3 for E2h, 0 for ASCII, and 1 for a
        // continuation byte without a lead.
        const int length = std::countl_one(lead);
        // The shift binds first: for E2h the mask is 7Fh >> 3 = 0Fh, which leaves 2.
        char32_t codePoint = lead & 0x7F >> length;
        int found = 1;
        // A byte that does not continue the sequence is left unread, so decoding resumes with it.
        for (; found < length && i < utf8Text.size() && IsUtf8Continuation(utf8Text[i]); ++found)
            codePoint = codePoint << 6 | (utf8Text[i++] & 0x3F);
        // The lower bound rejects ASCII written in more bytes than it needs, and also a lone
        // continuation byte, whose length of 1 equals found.
        const bool valid = length == 0 || (found == length && codePoint >= 0x80);
        text += valid ? FromUnicode(codePoint).value_or('?') : '?';
    }
    return text;
}

std::string FromUnitText(std::string_view text)
{
    // No unit holds the code page's line-drawing characters. In their place Latin-1 has its signs
    // and UTF-8 its lead bytes.
    static constexpr std::pair<std::string_view, std::string_view> Spellings[] = {
        {"\u00B5", "\xE6"}, {"\u03BC", "\xE6"}, {"\u00B0", "\xF8"}, {"\u00B2", "\xFD"},
        {"\u03A9", "\xEA"}, {"\xB5", "\xE6"},   {"\xB0", "\xF8"},   {"\xB2", "\xFD"},
    };
    std::string unit(text);
    // The UTF-8 spellings must come before the Latin-1 ones. B5h is also the second byte of C2h
    // B5h, and replacing it first would leave the C2h behind.
    for (const auto& [foreign, own] : Spellings) {
        for (std::size_t at; (at = unit.find(foreign)) != unit.npos;)
            unit.replace(at, foreign.size(), own);
    }
    return unit;
}

std::string EncodeUtf8(char32_t codePoint)
{
    static constexpr unsigned LeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    int more = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    std::string bytes(1, static_cast<char>(LeadBits[more] | codePoint >> 6 * more));
    // The count drops before the shift uses it. For é, E9h, more is 1: the lead is C0h | 3 = C3h,
    // and the one pass here adds 80h | 29h = A9h.
    while (more-- > 0)
        bytes += static_cast<char>(0x80 | (codePoint >> 6 * more & 0x3F));
    return bytes;
}

bool IsUtf8Continuation(char byte)
{
    return (byte & 0xC0) == 0x80;
}

std::size_t NextCharacter(std::string_view utf8Text, std::size_t offset)
{
    // The condition does the stepping. From 0 in a two-byte character it tries 1, a continuation
    // byte, then 2, the end.
    while (offset < utf8Text.size() && ++offset < utf8Text.size() &&
           IsUtf8Continuation(utf8Text[offset])) {
    }
    return offset;
}

std::size_t PreviousCharacter(std::string_view utf8Text, std::size_t offset)
{
    while (offset > 0 && IsUtf8Continuation(utf8Text[--offset])) {
    }
    return offset;
}

} // namespace dos
