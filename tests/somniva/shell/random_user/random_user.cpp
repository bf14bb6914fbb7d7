/*
 * Turns the program's own waiting into a random session. Each time the program waits for input,
 * Wait() takes one action from the queue, which delivers an event, lets time pass or plans more.
 * When the queue is empty, FindMainLoop() works its way out of whatever is on the screen until the
 * menu is open, and NextCommand() then closes the menu, posts a command and queues likely input
 * for it. All choices draw on one generator, so an added, removed or reordered draw changes the
 * rest of the session for a given seed.
 */
#include "tests/somniva/shell/random_user/random_user.h"

#include "platform/input/key_words.h"
#include "somniva/shell/main_menu.h"
#include "somniva/shell/scoring/scoring_mode.h"
#include "tests/fixtures/screen/screen_reading.h"

#include <stdexcept>

namespace somniva {
namespace {

using namespace std::chrono_literals;
using input::KeyWord;

// The texts have no path separators, so that every file is written within the sandbox.
constexpr const char* Numbers[] = {"0",   "1",   "2",     "5",    "25",    "50",    "100", "-1",
                                   "-80", "0.3", "1e-30", "1e38", "-1e38", "32767", "x",   ""};
// The order matters: Score() draws from the first eight characters only, w to 4, while
// FumbleAnywhere() uses all of them.
constexpr std::string_view Characters = "wrm01234 .-+ax";

// An entry that is listed twice comes twice as often: Tab has 2 chances in 15, Space has 1.
constexpr KeyWord DialogKeys[] = {kbTab,  kbTab,  kbShiftTab, kbEnter,    kbUp,
                                  kbDown, kbDown, kbSpace,    kbGrayPlus, kbDel,
                                  kbAltA, kbAltS, kbAltO,     kbAltI,     kbGrayMinus};
constexpr KeyWord OtherKeys[] = {kbEsc, kbEnter, kbLeft, kbRight, kbUp,   kbDown, kbHome,
                                 kbEnd, kbPgUp,  kbPgDn, kbBack,  kbIns,  kbDel,  kbF3,
                                 kbF4,  kbF6,    kbF9,   kbF10,   kbAltN, kbAltY, kbCtrlUp};

// These come more often than the others, or the screen would be empty most of the time.
constexpr TMenuCommand Favourites[] = {
    cmAddWindow,          cmAddAllSignals,  cmAddSignal,           cmModifySignal,
    cmScoreStages,        cmScoreApneas,    cmScoreMyoclonias,     cmScoreAnnotations,
    cmMarkPeriods,        cmSelectWindowUp, cmSelectWindowDown,    cmPageMinute,
    cmDeleteWindow,       cmBorrowLayout,   cmChangeResolution,    cmSynchWindows,
    cmChangeSignalLabels, cmToggleFft,      cmExportThresholdStats};

// Walks the menu tree and collects only items without a submenu. A disabled title hides everything
// below it. The command that ends the program is left out, so that a session is not cut short by
// the draw.
void CollectEnabled(const TPullMenuItem& item, std::vector<std::uint16_t>& commands)
{
    if (item.Enabled && item.Submenu.empty() && item.Command != cmEndProgram)
        commands.push_back(item.Command);
    for (const TPullMenuItem& below : item.Submenu) {
        if (item.Enabled)
            CollectEnabled(below, commands);
    }
}

} // namespace

RandomUser::RandomUser(fixtures::FakeClock& sandboxClock, unsigned seed)
    : clock(sandboxClock), random(seed)
{
    // The program has one source for its input, so this object must live as long as a run does.
    // The destructor takes the pointer away again.
    input::SetScreenSource(this);
}

RandomUser::~RandomUser()
{
    input::SetScreenSource(nullptr);
}

void RandomUser::Plan(int commands)
{
    // A run can end with actions still queued, and these must not spill over into the next one.
    actions.clear();
    commandsLeft = commands;
}

void RandomUser::Wait(host::Milliseconds limit)
{
    // Comes before the sleep and the action, so that the observer sees the state that the previous
    // action led to. Both hooks must be set before a run, as calling an empty std::function
    // throws.
    OnEveryWait();
    clock.Sleep(limit);
    // This queues at least one action or throws, so front() never meets an empty queue.
    if (actions.empty())
        FindMainLoop();
    const auto action = std::move(actions.front());
    actions.pop_front();
    action();
}

// Only the main loop opens the menu. Some dialogs do not close on Esc, or not without a number.
void RandomUser::FindMainLoop()
{
    if (MainMenuBar->IsActive()) {
        attemptsToLeave = 0;
        actions.push_back([this] { NextCommand(); });
    } else if (++attemptsToLeave > 2000) {
        throw std::runtime_error("There is no way out of:\n" +
                                 fixtures::ReadTexts(Screen().Frame(), CharCellHeight() / 8));
    } else {
        // The means get stronger with each queue that runs out: the first two attempts use Esc
        // alone, the third adds Enter or now and then Tab, and from the fifth on a number may be
        // typed as well.
        if (attemptsToLeave > 2)
            Press({OneIn(4) ? kbTab : kbEnter});
        while (attemptsToLeave > 4 && OneIn(2))
            Retype("1");
        Press({kbEsc});
    }
}

// Closes the menu first, level by level.
void RandomUser::NextCommand()
{
    if (MainMenuBar->IsActive()) {
        input::DeliverKey(kbEsc);
        // Queues itself again, because the program has to handle this Esc before it is known
        // whether another menu level is still open.
        actions.push_back([this] { NextCommand(); });
        return;
    }
    InMainLoop();
    // After Plan(110), 110 visits choose a command and the next one presses Alt+X. The count stays
    // at or below zero from then on, so Alt+X is repeated if the program is still running.
    if (commandsLeft-- <= 0)
        return input::DeliverKey(kbAltX);

    const std::uint16_t command = ChooseCommand();
    // Posts the command without going through the menu. The keys queued below are played at later
    // waits, when the command's dialog may be up.
    PutBackEvent({.What = evCommand, .Command = command});
    if (!OneIn(5))
        WorkCommand(command);
    while (OneIn(2))
        FumbleAnywhere();
    // Asks for the mode while planning, before the posted command has run. A command that starts
    // scoring is thus followed by scoring input only from the next round on.
    if (ScoringMode() != ekNone)
        Score();
}

std::uint16_t RandomUser::ChooseCommand()
{
    if (const TMenuCommand favourite = AnyOf(Favourites);
        OneIn(3) && MainMenuBar->FindCommand(favourite))
        return favourite;
    // One command is in the list from the start, since AnyOf() on an empty list would divide by
    // zero.
    std::vector<std::uint16_t> commands{cmExportScreenEdf};
    for (const TMenuCommand title : {cmMenuLayout, cmMenuTiming, cmMenuAnalysis, cmMenuOther}) {
        if (const TPullMenuItem* item = MainMenuBar->FindCommand(title))
            CollectEnabled(*item, commands);
    }
    return AnyOf(commands);
}

// Roughly what it takes to get the command done.
void RandomUser::WorkCommand(std::uint16_t command)
{
    const auto chooseFromList = [this](int items) {
        for (int steps = Below(items); steps > 0; --steps)
            Press({kbDown});
    };
    const auto place = [this] {
        // Goes on in two cases out of three, which makes two movements on average before Enter.
        // The loop in fillIn goes on in four out of five, which makes four.
        while (!OneIn(3))
            OneIn(2) ? Drag(mbLeftButton) : MoveMouse();
        Press({kbEnter});
    };
    const auto fillIn = [this] {
        while (!OneIn(5))
            FumbleInDialog();
        Press({kbAltO, kbEnter, kbAltO, kbEnter});
    };

    switch (command) {
    case cmScoreStages:
    case cmScoreApneas:
    case cmScoreMyoclonias:
    case cmScoreAnnotations:
    case cmMarkPeriods: Type(OneIn(2) ? "1" : "12"); return Press({kbEnter, kbEnter, kbEnter});
    // Goes up first, so that the steps down start from near the top of the list.
    case cmChangeResolution: Press({kbUp, kbUp, kbUp}); [[fallthrough]];
    case cmAddWindow:
    case cmBorrowLayout: chooseFromList(5); return Press({kbAltO});
    case cmAddSignal:
    case cmModifySignal:
        chooseFromList(5);
        Press({kbGrayPlus});
        // Adds none, one or two filters, each with a random type and a random number.
        for (int filters = Below(3); filters > 0; --filters) {
            Press({kbAltS});
            chooseFromList(FilterTypeCount);
            Press({kbAltA});
            Retype(AnyOf(Numbers));
            Press({kbEnter, kbEnter, kbAltO, kbAltO});
        }
        Press({kbAltO});
        return place();
    case cmWindowBaseSize:
    case cmSetMargins:
    case cmSignalBaseSize:
    case cmCalibBaseSize:
    case cmMouseTiming: return place();
    case cmFftBaseSize: place(); return fillIn();
    case cmSynchWindows:
        Press({kbUp});
        chooseFromList(4);
        Press({kbAltO});
        return fillIn();
    case cmLabelTypes:
    case cmChangeSignalLabels:
        for (int box = 0; box < 6; ++box)
            OneIn(3) ? Press({kbSpace, kbTab}) : Press({kbTab});
        return fillIn();
    case cmPrintScreen:
    case cmCreateReport:
        if (OneIn(2))
            Press({kbTab, kbTab, OneIn(2) ? kbUp : kbDown});
        return Press({kbAltS, kbEnter, kbEnter});
    default: return fillIn();
    }
}

void RandomUser::Score()
{
    for (int items = Below(4); items > 0; --items) {
        Drag(mbLeftButton);
        if (OneIn(2))
            Type(Characters.substr(Below(8), 1));
        if (OneIn(2))
            Press({kbDown, kbEnter});
        while (OneIn(4))
            FumbleInDialog();
        Press({kbEnter, kbRight});
    }
}

void RandomUser::FumbleInDialog()
{
    if (OneIn(3))
        Retype(AnyOf(Numbers));
    else
        Press({AnyOf(DialogKeys)});
}

void RandomUser::FumbleAnywhere()
{
    // 6 and 7 both fall to the default, so single keys make up a quarter of the fumbling.
    switch (Below(8)) {
    case 0: return FumbleInDialog();
    case 1: return Type(Characters.substr(Below(Characters.size()), 3));
    case 2: return MoveMouse();
    case 3: return Drag(OneIn(4) ? mbRightButton : mbLeftButton);
    // The button can stay down, into the next command.
    case 4: return actions.push_back([buttons = Below(4)] { input::DeliverMouseButtons(buttons); });
    // Six minutes are more than the five after which a scoring is saved, so the long pause brings
    // the timed save into the session.
    case 5: return Pause(OneIn(4) ? 6min : 1s);
    default: return Press({AnyOf(OtherKeys)});
    }
}

void RandomUser::Press(std::initializer_list<KeyWord> keys)
{
    // One action for each key, so that the program waits, and can react, between any two.
    for (const KeyWord key : keys)
        actions.push_back([key] { input::DeliverKey(key); });
}

void RandomUser::Type(std::string_view text)
{
    for (const char character : text)
        Press({input::KeyWordOf(character)});
}

// Blanks overwrite the rest of the field. Del would be a hot key wherever there is no field.
void RandomUser::Retype(std::string_view text)
{
    Press({kbHome});
    Type(text);
    // The text may have at most eight characters, or the unsigned subtraction wraps round to a
    // huge length. "50" is followed by six blanks, and an empty text by eight.
    Type(std::string(8 - text.size(), ' '));
    Press({kbTab});
}

// Anywhere, into the active window, or by a little.
void RandomUser::MoveMouse()
{
    // The target is drawn when the action runs, not when it is planned, because the windows and
    // the mouse may have moved by then. From (100, 50), a small move stays within 90 to 130 across
    // and 40 to 60 down.
    actions.push_back([this] {
        TRect area = Screen().Bounds();
        if (OneIn(3))
            area = TRect{-10, -10, 30, 10}.Moved(GetMouseX(), GetMouseY());
        else if (ActiveWindow && OneIn(2))
            area = ActiveWindow->Inner;
        // Two separate declarations fix the order of the draws. As arguments of one call they
        // could be evaluated either way, and a seed would not give the same session with every
        // compiler.
        const int x = area.X1 + Below(area.Width()), y = area.Y1 + Below(area.Height());
        input::DeliverMouseMove(std::clamp(x, 0, GetMaxX()), std::clamp(y, 0, GetMaxY()));
    });
}

void RandomUser::Drag(std::uint8_t button)
{
    MoveMouse();
    actions.push_back([button] { input::DeliverMouseButtons(button); });
    for (int moves = Below(3); moves > 0; --moves)
        MoveMouse();
    // The release is always queued, but a fumbled button action can still press the button again
    // afterwards.
    actions.push_back([] { input::DeliverMouseButtons(0); });
}

void RandomUser::Pause(host::Milliseconds time)
{
    actions.push_back([this, time] { clock.Sleep(time); });
}

} // namespace somniva
