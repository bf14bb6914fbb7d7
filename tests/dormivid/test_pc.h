// A machine with one of the modelled cards, on which a test runs the saver in its own process.
#pragma once

#include "dormivid/dos_saver.h"
#include "dormivid/hardware.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/vbe_bios.h"
#include "platform/pc/video/video_card.h"

#include <sstream>

namespace dormivid {

inline pc::CardModel Model(std::string_view name)
{
    return *pc::FindCardModel(name);
}

struct TestPc {
    explicit TestPc(const pc::CardModel& model) : Card(pc::VideoCard::Install(Machine, model)) {}
    explicit TestPc(std::string_view card) : TestPc(Model(card)) {}

    // The answer is the exit code.
    int Start(const std::vector<std::string>& arguments)
    {
        std::ostringstream out;
        const int exitCode = DosSaverMain(arguments, {Machine, &Machine, Cpu}, out).ExitCode;
        Output = out.str();
        return exitCode;
    }

    pc::Registers Call(Byte interrupt, const pc::Registers& registers)
    {
        return Ports.CallInterrupt(interrupt, registers);
    }

    Word SetState(Byte state)
    {
        return Call(pc::VideoServices, {.AX = 0x4F10, .BX = pc::MakeWord(state, 0x01)}).AX;
    }

    pc::Machine Machine;
    pc::Keyboard& Keyboard = Machine.Device<pc::Keyboard>();
    pc::VideoCard& Card;
    Hardware Ports{Machine};
    pc::Processor Cpu;
    std::string Output;
};

} // namespace dormivid
