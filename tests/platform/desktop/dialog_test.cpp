/*
 * Runs dialogs, the help box and the font against a scripted desktop. Execute returns only when
 * the dialog closes, so keys, clicks and checks are queued beforehand, and the checks given to
 * Then run between the inputs while the dialog is open. Each script therefore has to end with
 * something that closes the dialog. The form mixes edits, a label, buttons and a check box, one of
 * them disabled, and records the commands that it receives.
 */
#include "platform/desktop/dialogs/dialog.h"

#include "platform/desktop/help.h"
#include "tests/fixtures/desktop/scripted_desktop.h"

#include <gmock/gmock.h>

namespace {

using namespace desktop;
using host::Key;
using testing::ElementsAre;

enum { Name = 10, Secret, Locked, Box, Go };

class Form : public Dialog {
public:
    explicit Form(Desktop& desktop)
        : Dialog(desktop, {.Caption = "Form",
                           .Place = {10, 10, 200, 90},
                           .Controls = {
                               {ControlKind::Edit, Name, "", {50, 5, 40, 12}},
                               {ControlKind::LeftText, NoId, "&Secret", {5, 22, 40, 8}},
                               {ControlKind::PasswordEdit, Secret, "", {50, 20, 40, 12}},
                               {ControlKind::Button, Locked, "&Locked", {5, 40, 40, 14}, false},
                               {ControlKind::CheckBox, Box, "&Box", {50, 40, 40, 12}},
                               {ControlKind::Button, Go, "&Go", {5, 60, 40, 14}},
                               {ControlKind::DefaultButton, IdOk, "OK", {50, 60, 40, 14}},
                           }})
    {
    }

    std::vector<int> Commands;

private:
    void Command(int id) override
    {
        // Noted before the base class acts on it, so the command that closes the dialog is
        // recorded too.
        Commands.push_back(id);
        Dialog::Command(id);
    }
};

class Dialogs : public testing::Test {
protected:
    auto FocusIs(int id)
    {
        return [=, this] { EXPECT_EQ(form.Focused()->Id, id); };
    }

    std::vector<Color> Pixels(int id) const
    {
        // A control's place is relative to the client area and that area's to the window, so two
        // moves lead to screen coordinates.
        const Rect client = form.ClientArea().Moved(form.Bounds().X1, form.Bounds().Y1);
        const Rect area = form.Item(id).Bounds.Moved(client.X1, client.Y1);
        std::vector<Color> pixels;
        for (int i = 0; i < area.Width() * area.Height(); ++i)
            pixels.push_back(
                user.ColorAt({area.X1 + i % area.Width(), area.Y1 + i / area.Width()}));
        return pixels;
    }

    fixtures::Sandbox sandbox;
    fixtures::ScriptedDesktop user{sandbox};
    Form form{user.Windows};
};

TEST_F(Dialogs, TabGoesRoundTheEnabledControlsAndEnterPressesTheFocusedOrDefaultButton)
{
    // From Name once round: the label and the disabled Locked are passed over, and Tab on OK
    // returns to Name.
    for (const int id : std::vector<int>{Secret, Box, Go, IdOk, Name})
        user.Press(Key::Tab).Then(FocusIs(id));
    // With Alt held, Tab leaves the focus alone.
    user.Press({.Key = Key::Tab, .Alt = true}).Then(FocusIs(Name));
    user.Press({.Key = Key::Tab, .Shift = true}).Press(Key::Up).Then(FocusIs(Go));
    // Enter presses Go, Up passes Locked and reaches Box, the blank ticks it, and Enter there
    // presses the default button, OK.
    user.Press(Key::Enter).Press(Key::Up).Type(" ").Press(Key::Enter);
    EXPECT_EQ(form.Execute(), IdOk);
    EXPECT_THAT(form.Commands, ElementsAre(Go, Box, IdOk));
    EXPECT_TRUE(form.Item<CheckBox>(Box).Checked);
}

TEST_F(Dialogs, MnemonicsNeedAltOnlyInAnEditAndSkipDisabledControls)
{
    // In the edit, "gb" is text. Alt+L does nothing, as Locked is disabled, and Alt+S goes through
    // the label to the edit behind it. Once Box has the focus, a plain "g" is enough to press Go.
    user.Type("gb").Alt('l').Alt('S').Then(FocusIs(Secret)).Alt('b').Type("g").Press(Key::Esc);
    EXPECT_EQ(form.Execute(), IdCancel);
    EXPECT_THAT(form.Commands, ElementsAre(Box, Go, IdCancel));
    EXPECT_EQ(form.Item(Name).Text(), "gb");
}

TEST_F(Dialogs, AClickCountsWhenTheButtonComesUpOnTheSameEnabledControl)
{
    // Pressed on Go and released on OK, the button counts for neither.
    user.Click(Locked).PointAt(Go).LeftDown().PointAt(IdOk).LeftUp().Click(Box);
    user.MoveTo({form.Bounds().X2 - 5, form.Bounds().Y1 + 5}).LeftDown().LeftUp(); // the close box
    EXPECT_EQ(form.Execute(), IdCancel);
    EXPECT_THAT(form.Commands, ElementsAre(Box, IdCancel));
}

TEST_F(Dialogs, EditingReplacesTheSelectionAndStopsAtTheLimit)
{
    auto& name = form.Item<Edit>(Name);
    name.MaxLength = 5;
    name.SetText("old");
    const auto textIs = [&](std::string text) {
        return [&, text] { EXPECT_EQ(name.Text(), text); };
    };
    // Typing replaces "old", and the limit of 5 drops "gh".
    user.Type("abcd\x82gh").Then(textIs("abcd\x82"));
    // Delete at the end does nothing, Backspace takes \x82, and Left puts the caret before "d".
    user.Press(Key::Delete).Press(Key::Backspace).Press(Key::Left).Type("-").Then(textIs("abc-d"));
    // Selects "abc-" in front of the caret, which "xy" then replaces.
    user.Press({.Key = Key::Home, .Shift = true}).Type("xy").Then(textIs("xyd"));
    user.Press(Key::Home).Press(Key::Backspace).Press(Key::Delete).Then(textIs("yd"));
    user.Click(Name).Type("!").Then(textIs("yd!"));
    // Go lies to the left of the edit, so the drag selects back to the start of the text.
    user.PointAt(Name).LeftDown().PointAt(Go).LeftUp().Press(Key::Delete).Then(textIs(""));
    user.Press(Key::Esc);
    form.Execute();
}

TEST_F(Dialogs, APasswordLooksTheSameWhateverItIs)
{
    std::vector<Color> empty, first;
    user.Alt('s').Then([&] { empty = Pixels(Secret); });
    user.Type("iii").Then([&] { first = Pixels(Secret); });
    // Alt+S selects the old password, so three wide letters replace three narrow ones and any
    // trace of their widths would change the pixels.
    user.Alt('s').Type("WWW").Then([&] { EXPECT_TRUE(Pixels(Secret) == first); }).Press(Key::Esc);
    form.Execute();
    EXPECT_TRUE(first != empty);
}

TEST_F(Dialogs, HelpShowsTheFileWithinTheScreenOrSaysThatItIsMissing)
{
    user.Expect("The help file x.hlp was not found.").Press(Key::Enter);
    ShowHelp(user.Windows, "x.hlp");

    // The ampersand must appear as text, not mark a mnemonic, and 9000 letters must not push the
    // top of the box off the screen.
    fixtures::PutFile("C:\\WINDOWS\\X.HLP", "Q & A\r\n" + std::string(9000, 'w'));
    user.Expect("Q & A\nwww").Then([&] { EXPECT_GE(user.Dialog().Bounds().Y1, 0); }).Click(IdOk);
    ShowHelp(user.Windows, "x.hlp");
}

TEST(Font, EveryPrintableCharacterHasInkOfItsOwnWithinItsLine)
{
    const Font font = Font::ForScreen(1080);
    std::map<std::vector<double>, char> seen;
    for (char character = '!'; character <= '~'; ++character) {
        const Figure figure = font.FigureOf(character, {});
        std::vector<double> ink;
        for (int x = 0; x < font.Advance(character); ++x) {
            // The rows just above and below the line must be empty.
            EXPECT_EQ(figure.Coverage({x, -1}) + figure.Coverage({x, font.LineHeight()}), 0);
            for (int y = 0; y < font.LineHeight(); ++y)
                ink.push_back(figure.Coverage({x, y}));
        }
        EXPECT_GT(std::ranges::max(ink), 0.5) << character;
        // The map is keyed by the ink, so emplace fails when two characters look alike, and the
        // message names both.
        EXPECT_TRUE(seen.emplace(ink, character).second) << character << seen[ink];
    }
}

} // namespace
