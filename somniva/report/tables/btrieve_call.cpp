/*
 * Passes Btrieve operations to a record manager that runs in real mode. BtrieveCall copies the
 * caller's buffers into DOS memory, describes them in a parameter block, raises the interrupt and
 * copies the results back over the same buffers.
 */
#include "somniva/report/tables/btrieve_call.h"

#include "platform/pc/dos_services.h"
#include "somniva/support/real_mode.h"

#include <algorithm>

namespace somniva {
namespace {

using namespace pc::records;

bool EntryPointIsThere()
{
    // DOS takes the function in AH and the interrupt number in AL, and returns the vector in
    // ES:BX. The offset alone tells whether the record manager is there.
    TDosRegisters registers{.AX = pc::MakeWord(pc::DosGetVector, Interrupt)};
    RealModeInterrupt(pc::DosInterrupt, registers);
    return registers.BX == EntryOffset;
}

} // namespace

pc::Word BtrieveCall(pc::Word op, std::string& positionBlock, std::string& data, std::string& key,
                     pc::Word keyNumber)
{
    if (!EntryPointIsThere())
        return stNotLoaded;
    if (key.size() > KeyBufferSize) // only a file's name can be that long
        return stInvalidFileName;

    const auto dataLength = static_cast<pc::Word>(data.size());
    const TDosMemory dosPosition(PositionBlockSize), dosData(dataLength), dosKey(KeyBufferSize),
        dosStatus(sizeof(pc::Word)), dosParameters(ParameterBlock::Size);
    const ParameterBlock call{.Data = dosData.Address(),
                              .DataLength = dataLength,
                              .Position = dosPosition.Address(),
                              .Op = op,
                              .Key = dosKey.Address(),
                              .KeyNumber = pc::Low(keyNumber),
                              .StatusWord = dosStatus.Address()};
    const pc::FarPtr parameters = dosParameters.Address();
    // A null data address is accepted only when there is no data to carry.
    if (call.Position.IsNull() || (dataLength > 0 && call.Data.IsNull()) || call.Key.IsNull() ||
        call.StatusWord.IsNull() || parameters.IsNull())
        return stOutOfMemory;

    pc::Machine& machine = pc::TheMachine();
    // An empty block is filled up with zeros; one from an earlier call goes in as it came back.
    positionBlock.resize(PositionBlockSize);
    machine.WriteText(call.Position, positionBlock);
    machine.WriteText(call.Data, data);
    machine.WriteText(call.Key, key);
    call.Write(machine, parameters);

    TDosRegisters registers{.DX = parameters.Offset, .DS = parameters.Segment};
    RealModeInterrupt(Interrupt, registers);

    const pc::Word lengthLeft = ParameterBlock::Read(machine, parameters).DataLength;
    // The length reported may exceed the buffer, and the read must stay within what was allocated.
    data = machine.ReadText(call.Data, std::min(lengthLeft, dataLength));
    positionBlock = machine.ReadText(call.Position, PositionBlockSize);
    // As many characters come back as went in, so the caller has to make `key` long enough for the
    // key it expects.
    key = machine.ReadText(call.Key, key.size());
    return machine.ReadWord(call.StatusWord);
}

bool RecordManagerPresent()
{
    // A reset needs no buffers. Any status but stOk, lack of memory included, counts as absent.
    std::string positionBlock, data, key;
    return BtrieveCall(opReset, positionBlock, data, key, 0) == stOk;
}

} // namespace somniva
