// Runs the saver on the machine that an earlier start left running, or else on a new one.
#include "dormivid/dos_saver.h"
#include "dormivid/messages.h"
#include "platform/dos/program.h"
#include "platform/host/background.h"
#include "platform/host/process.h"
#include "platform/host/x11/x11_display.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"
#include "platform/pc/residency/remote_machine.h"
#include "platform/pc/residency/resident_process.h"

#include <iostream>

namespace dormivid {
namespace {

// Without the setting, the default card's name is looked up. An unknown name prints the valid ones
// and answers null, which Run turns into ExitRefused before it touches a machine.
const pc::CardModel* ChosenCard()
{
    const auto name = host::GetSetting("PC_VIDEO_CARD").value_or(std::string(pc::DefaultCardName));
    if (const pc::CardModel* model = pc::FindCardModel(name))
        return model;
    std::cout << "Unknown video card '" << name << "' in PC_VIDEO_CARD. Valid values are:\n\n";
    for (const pc::CardModel& model : pc::CardModels())
        std::cout << "  " << model.Name << '\n';
    return nullptr;
}

// Comes back in the background process when that ends, or in this one with a failure.
int StayResident(pc::Machine& machine, pc::Word prefix, const pc::VideoCard& card)
{
    // A missing display costs only the warning. The null pointer is handed on to RunResident and
    // the installation continues.
    auto display = host::OpenX11Display();
    if (!display)
        std::cerr << "No X display: only the modelled monitor will be switched.\n";
    dos::EndIfRequested();

    // An empty answer means no failure. The display is moved into the call, so it must not be used
    // below.
    const auto failure = pc::RunResident(machine, prefix, card, std::move(display));
    if (!failure)
        return ExitDone;
    if (failure->AnotherIsResident) {
        std::cout << AlreadyLoadedLine;
        return ExitAlreadyLoaded;
    }
    std::cout << "ERROR: Could not stay resident - " << failure->Reason << '\n';
    return ExitRefused;
}

int Run()
{
    // Tried before a card is chosen, so PC_VIDEO_CARD is not read when a machine is already
    // running. That path has no machine of its own to pass, hence the null pointer, and it ends
    // with the exit code alone.
    if (const auto running = pc::RemoteMachine::Connect())
        return DosSaverMain(dos::Parameters(), {*running, nullptr}, std::cout).ExitCode;

    const pc::CardModel* model = ChosenCard();
    if (!model)
        return ExitRefused;
    pc::Machine& machine = pc::TheMachine();
    machine.Device<pc::Keyboard>();
    machine.Device<pc::MouseDriver>();
    const pc::VideoCard& card = pc::VideoCard::Install(machine, *model);

    const Outcome outcome = DosSaverMain(dos::Parameters(), {machine, &machine}, std::cout);
    // Installed carries the prefix that StayResident needs. When it is set, the outcome's own exit
    // code is not used.
    return outcome.Installed ? StayResident(machine, *outcome.Installed, card) : outcome.ExitCode;
}

} // namespace
} // namespace dormivid

int main(int argc, char** argv)
{
    host::ReserveStandardStreams();
    dos::StartProgram(argc, argv);
    dos::Halt(dormivid::Run());
}
