#include "platform/pc/residency/resident_process.h"

#include "platform/host/background.h"
#include "platform/host/process.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"
#include "platform/pc/residency/machine_server.h"

#include <cerrno>
#include <cstring>

namespace pc {
namespace {

// Every fourth tick. The tick count follows the clock whatever the rate, and waking up is nearly
// all that an idle process costs.
constexpr host::Milliseconds TimerPeriod{220};

class ResidentProcess {
public:
    ResidentProcess(Machine& machine, Word programPrefix, const VideoCard& card,
                    std::unique_ptr<host::RealDisplay> display)
        : machine(machine), programPrefix(programPrefix), card(card), display(std::move(display))
    {
    }

    [[nodiscard]] int Start(const std::string& socketPath)
    {
        if (const int error = listener.Open(socketPath))
            return error;
        if (const int error = host::ContinueInBackground(Descriptors()))
            return error;
        listener.Adopt();
        return 0;
    }

    void Run()
    {
        host::Milliseconds nextTick{0};
        while (IsLoaded() && host::EndRequest() == 0) {
            // Activity comes before the timer, which would otherwise count it as idleness.
            machine.Ticks();
            FeedActivity();
            const host::Milliseconds now = host::TheClock().Elapsed();
            if (now >= nextTick) {
                nextTick = now + TimerPeriod;
                Raise(TimerInterrupt);
            }
            if (host::WaitForInput(Descriptors(), nextTick - now)) {
                server.Serve();
                Settle();
            }
        }
    }

private:
    bool IsLoaded() const { return machine.BlockSize(programPrefix) > 0; }

    std::vector<int> Descriptors() const
    {
        std::vector<int> descriptors = server.Descriptors();
        if (display)
            descriptors.push_back(display->Number());
        return descriptors;
    }

    void Raise(Byte interrupt)
    {
        Registers registers;
        machine.Interrupt(interrupt, registers);
        Settle();
    }

    void FeedActivity()
    {
        const auto activity = display ? display->TakeActivity() : host::UserActivity{};
        if (activity.Keyboard)
            Raise(KeyboardInterrupt);
        if (activity.Mouse) {
            auto& mouse = machine.Device<MouseDriver>();
            mouse.Move(mouse.X() > 0 ? mouse.X() - 1 : mouse.X() + 1, mouse.Y());
            Settle();
        }
    }

    // Whoever unloads the program finds the display on and the socket free for the next start.
    void Settle()
    {
        if (!IsLoaded()) {
            display.reset();
            listener.Close();
        } else if (display) {
            display->Show(card.Monitor());
        }
    }

    Machine& machine;
    Word programPrefix;
    const VideoCard& card;
    std::unique_ptr<host::RealDisplay> display;
    host::LocalListener listener;
    MachineServer server{machine, listener, [this] { Settle(); }};
};

} // namespace

std::optional<ResidencyFailure> RunResident(Machine& machine, Word programPrefix,
                                            const VideoCard& card,
                                            std::unique_ptr<host::RealDisplay> display)
{
    const auto path = ResidentSocketPath();
    if (!path)
        return ResidencyFailure{.Reason = "there is no private directory for the socket"};
    ResidentProcess process(machine, programPrefix, card, std::move(display));
    if (const int error = process.Start(*path))
        return ResidencyFailure{error == EADDRINUSE, *path + ": " + std::strerror(error)};
    process.Run();
    return std::nullopt;
}

} // namespace pc
