// A chip's own way of stopping the sync signals. A routine is a short list of register steps in a
// form that runs from any address, so that the chosen one can be copied into the resident image.
#pragma once

#include "dormivid/hardware.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace dormivid {

struct ChipRegister {
    enum Access : Byte { Plain, Indexed, BehindPortBase };
    Access Kind;
    Word Port;
    Byte Index = 0;
};

struct PowerStep {
    enum Action : Byte {
        Write,          // the register := Bits
        KeepAndSet,     // remembers the register, then sets Bits in it
        WriteKept,      // the register := what was remembered
        SetField,       // the field Bits := the state's value
        WriteStateWord, // the word port := the state's value
    };
    Action What;
    ChipRegister Register;
    Byte Bits = 0;
    Word Standby = 0, Suspend = 0, Off = 0; // every other state has the value 0
};

using ChipPowerRoutine = std::vector<Byte>;

ChipPowerRoutine Assemble(std::initializer_list<PowerStep> steps);

void RunChipPowerRoutine(const Hardware& hardware, std::span<const Byte> routine, Word portBase,
                         PowerState state);

} // namespace dormivid
