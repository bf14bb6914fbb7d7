/*
 * Turns the modelled PC's keyboard and mouse interrupts into input events. The readers poll the
 * source first, which may press keys or make the mouse driver call the event manager's handler;
 * that handler queues mouse events, and GetMouseEvent takes them out in order. With the queue
 * empty and a button held, repeats are made up from the tick counter. InitEvents hooks the handler
 * to the driver and DoneEvents unhooks it; keys need neither.
 */
#include "platform/input/event_reader.h"

#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"

#include <deque>

namespace input {
namespace {

constexpr pc::Word ReadKeyCall = 0x0000, PeekKeyCall = 0x0100;
constexpr pc::Dword DoubleClickTicks = 8;
constexpr pc::Dword FirstRepeatTicks = 8;
constexpr int TextCellSize = 8;

pc::Registers Call(pc::Byte interrupt, pc::Registers registers)
{
    pc::TheMachine().Interrupt(interrupt, registers);
    return registers;
}

// Turns the mouse driver's calls into events. It belongs to the machine, as its handler does.
class EventManager {
public:
    // The handler captures this object, which must therefore stay at one address for as long as
    // the machine may call it.
    explicit EventManager(pc::Machine& owner)
        : Handler(owner.AddHandler([this](pc::Registers& registers) { Note(registers); })),
          machine(owner)
    {
    }

    void Start();
    void Stop();
    TInputEvent Next();

    const pc::FarPtr Handler;
    bool Running = false;
    MouseUnits Units = MouseUnits::TextCells;

private:
    void Note(const pc::Registers& registers);
    void NotePress(TInputEvent& event, std::uint8_t button);
    TInputEvent Describe(const pc::Registers& registers) const;
    TInputEvent Repeat();

    struct Press {
        std::uint8_t Button = 0;
        int X = 0, Y = 0;
        pc::Dword Tick = 0;
    };

    pc::Machine& machine;
    std::deque<TInputEvent> queue;
    TInputEvent latest;
    Press lastPress;
    pc::Dword repeatFrom = 0, repeatDelay = 0;
};

void EventManager::Start()
{
    // The reset leaves AX at 0 when no mouse driver answers.
    Running = Call(pc::MouseServices, {.AX = pc::mouse::Reset}).AX != 0;
    Call(pc::MouseServices, {.AX = pc::mouse::SetHandler,
                             .CX = pc::mouse::AllEvents,
                             .DX = Handler.Offset,
                             .ES = Handler.Segment});
}

void EventManager::Stop()
{
    // With CX left at 0 no event is selected, so the driver stops calling. Clearing latest also
    // ends the repeats of a button that is still held.
    Call(pc::MouseServices, {.AX = pc::mouse::SetHandler});
    Running = false;
    queue.clear();
    latest = {};
}

TInputEvent EventManager::Describe(const pc::Registers& registers) const
{
    // Integer division gives the cell: pixel 639 becomes column 79.
    const int unit = Units == MouseUnits::Pixels ? 1 : TextCellSize;
    return {.Buttons = registers.BL(), .X = registers.CX / unit, .Y = registers.DX / unit};
}

void EventManager::Note(const pc::Registers& registers)
{
    TInputEvent event = Describe(registers);
    // One call may report several changes but yields one event: a press goes before a release, and
    // a left press before a right one.
    if (registers.AX & (pc::mouse::LeftDown | pc::mouse::RightDown)) {
        NotePress(event, registers.AX & pc::mouse::LeftDown ? mbLeftButton : mbRightButton);
    } else if (registers.AX & (pc::mouse::LeftUp | pc::mouse::RightUp)) {
        event.What = evMouseUp;
    } else {
        event.What = evMouseMove;
        // A program that has fallen behind needs only the end of a movement.
        if (!queue.empty() && queue.back().What == evMouseMove)
            queue.pop_back();
    }
    queue.push_back(latest = event);
}

void EventManager::NotePress(TInputEvent& event, std::uint8_t button)
{
    const pc::Dword now = machine.Ticks();
    event.What = evMouseDown;
    // After a press at tick 100, a second at tick 107 is double and one at 108 is not. A third
    // quick press is double again, as each press becomes the new reference.
    event.Double = button == lastPress.Button && event.X == lastPress.X && event.Y == lastPress.Y &&
                   pc::TicksBetween(lastPress.Tick, now) < DoubleClickTicks;
    lastPress = {button, event.X, event.Y, now};
    repeatFrom = now;
    repeatDelay = FirstRepeatTicks;
}

TInputEvent EventManager::Repeat()
{
    if (latest.Buttons == 0)
        return {};
    const pc::Dword now = machine.Ticks();
    // A press at tick 100 repeats at 108, then at 109, 110 and so on. Ticks that pass without a
    // call are not made up for, since repeatFrom moves to now.
    if (pc::TicksBetween(repeatFrom, now) < repeatDelay)
        return {};
    repeatFrom = now;
    repeatDelay = 1;
    // Asked anew, because the program may have placed the pointer since the last event.
    TInputEvent event = Describe(Call(pc::MouseServices, {.AX = pc::mouse::GetPosition}));
    event.What = evMouseAuto;
    return event;
}

TInputEvent EventManager::Next()
{
    if (queue.empty())
        return Repeat();
    const TInputEvent event = queue.front();
    queue.pop_front();
    return event;
}

EventManager& Manager()
{
    return pc::TheMachine().Device<EventManager>();
}

} // namespace

std::optional<KeyWord> PeekKey()
{
    PollSource();
    // The flag stays set on a machine without a keyboard.
    const auto answer = Call(pc::KeyboardServices, {.AX = PeekKeyCall, .Flags = pc::ZeroFlag});
    return answer.Flag(pc::ZeroFlag) ? std::nullopt : std::optional(answer.AX);
}

bool TakeKey(KeyWord key)
{
    PollSource();
    // The BIOS calls reach only the oldest key, so this asks the keyboard itself.
    return pc::TheMachine().Device<pc::Keyboard>().Withdraw(key);
}

TInputEvent GetKeyEvent()
{
    // A BIOS read waits for a key, so it is made only once one is known to be there.
    if (!PeekKey())
        return {};
    return {.What = evKeyDown, .KeyCode = Call(pc::KeyboardServices, {.AX = ReadKeyCall}).AX};
}

TInputEvent GetMouseEvent()
{
    PollSource();
    return Manager().Next();
}

void InitEvents()
{
    Manager().Start();
}

void DoneEvents()
{
    Manager().Stop();
}

bool MouseEventsRunning()
{
    return Manager().Running;
}

void SetMouseUnits(MouseUnits units)
{
    // Events already queued keep the units in which they were noted.
    Manager().Units = units;
}

pc::FarPtr MouseHandler()
{
    return Manager().Handler;
}

void ShowMouse()
{
    Call(pc::MouseServices, {.AX = pc::mouse::ShowCursor});
}

void HideMouse()
{
    Call(pc::MouseServices, {.AX = pc::mouse::HideCursor});
}

} // namespace input
