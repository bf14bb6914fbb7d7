#include "platform/host/terminal/input_decoder.h"

#include <gtest/gtest.h>

#include <tuple>

namespace host {
namespace {

auto Fields(const KeyStroke& key)
{
    return std::tuple(key.Key, int(key.Character), key.Shift, key.Ctrl, key.Alt);
}

// Known at its last byte, and taking nothing of the byte behind it.
TerminalInput DecodedWhole(const std::string& bytes)
{
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(DecodeInput(bytes.substr(0, length)));
    const DecodedInput decoded = DecodeInput(bytes + "x").value();
    EXPECT_EQ(decoded.Length, bytes.size());
    return decoded.Input;
}

TEST(InputDecoder, AKeyIsKnownAtItsLastByteAndTakesNothingOfTheNext)
{
    const struct {
        std::string Bytes;
        KeyStroke Key;
    } cases[] = {
        {"\r", {Key::Enter}},
        {"\x7F", {Key::Backspace}},
        {"\x15", {.Character = 'u', .Ctrl = true}},
        {"é", {.Character = U'é'}},
        {"🌙", {.Character = U'🌙'}},
        {"\033i", {.Character = 'i', .Alt = true}},
        {"\033[D", {Key::Left}},
        {"\033OD", {Key::Left}},
        {"\033[1~", {Key::Home}},
        {"\033[15~", {Key::F5}},
        {"\033[Z", {.Key = Key::Tab, .Shift = true}},
        {"\033[3;5~", {.Key = Key::Delete, .Ctrl = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Bytes));
        EXPECT_EQ(Fields(std::get<KeyStroke>(DecodedWhole(c.Bytes))), Fields(c.Key));
    }
}

TEST(InputDecoder, TheLeftButtonArrivesInBothFormsOfMouseReport)
{
    // The short form gives 32 more than the button (3: any button let go) and than the cell,
    // counted from 1, one byte each; it may go past ASCII.
    const struct {
        std::string Bytes;
        TerminalClick Click;
    } cases[] = {
        {"\033[<0;1;1M", {0, 0, true}},         {"\033[<0;80;25m", {79, 24, false}},
        {"\033[<0;300;120M", {299, 119, true}}, {"\033[M !!", {0, 0, true}},
        {"\033[M#pA", {79, 32, false}},         {"\033[M \xFF\xFF", {222, 222, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Bytes));
        const auto click = std::get<TerminalClick>(DecodedWhole(c.Bytes));
        EXPECT_EQ(std::tuple(click.Column, click.Row, click.Down),
                  std::tuple(c.Click.Column, c.Click.Row, c.Click.Down));
    }
}

TEST(InputDecoder, WhatIsNoKeyIsSkippedWholeAndCostsNoKey)
{
    // An unknown sequence, the mouse wheel, the right button, a shifted click, a stray byte and a
    // character that breaks off.
    for (const std::string bytes : {"\033[200~", "\033[<64;5;5M", "\033[<2;5;5M", "\033[M\"%%",
                                    "\033[M`%%", "\033[M$%%", "\x80", "\xE2\x82"}) {
        const DecodedInput decoded = DecodeInput(bytes + "x").value();
        EXPECT_EQ(decoded.Length, bytes.size());
        EXPECT_TRUE(std::holds_alternative<std::monostate>(decoded.Input));
    }
    const DecodedInput esc = DecodeInput("\033\033[A").value();
    EXPECT_EQ(esc.Length, 1u);
    EXPECT_EQ(std::get<KeyStroke>(esc.Input).Key, Key::Esc);
}

} // namespace
} // namespace host
