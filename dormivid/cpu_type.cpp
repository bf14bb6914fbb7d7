/*
 * Tells the processor generations apart by traits already gathered in pc::Processor, from the
 * oldest to the newest, so that each test can rely on the earlier ones having ruled out older
 * processors.
 */
#include "dormivid/cpu_type.h"

namespace dormivid {
namespace {

int ProtectedModeClass(const pc::Processor& cpu)
{
    if (cpu.DescriptorTableSixthByte == 0xFF)
        return Cpu80286;
    if ((cpu.ChangeableFlags & pc::AlignmentCheckFlag) == 0)
        return Cpu80386;
    if ((cpu.ChangeableFlags & pc::IdentificationFlag) == 0)
        return Cpu80486;
    // Bits 8 to 11 hold the family: a signature of 0x0543 gives 5.
    const int family = cpu.Signature >> 8 & 0x0F;
    return family < 5 ? Cpu80486 : CpuFamily5;
}

} // namespace

int CpuType(const pc::Processor& cpu)
{
    if (!cpu.PushesStackPointerUnchanged)
        return cpu.MasksShiftCount ? Cpu80186 : Cpu8086;
    return ProtectedModeClass(cpu) + (cpu.MachineStatusWord & 1);
}

} // namespace dormivid
