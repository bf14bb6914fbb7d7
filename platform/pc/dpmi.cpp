#include "platform/pc/dpmi.h"

#include "platform/pc/machine.h"
#include "platform/pc/residency/remote_machine.h"

#include <algorithm>
#include <vector>

namespace pc::dpmi {
namespace {

// A selector is an index into the descriptor table, shifted over its table and privilege bits.
constexpr int IndexShift = 3;
constexpr Word LocalTableRing3 = 7;
constexpr std::size_t MaxDescriptors = 8192;

std::vector<Word> descriptors; // their segments
std::unique_ptr<RemoteMachine> resident;

} // namespace

Word SegmentToSelector(Word segment)
{
    const std::size_t index = std::ranges::find(descriptors, segment) - descriptors.begin();
    if (index == MaxDescriptors)
        return 0;
    if (index == descriptors.size())
        descriptors.push_back(segment);
    return static_cast<Word>(index << IndexShift | LocalTableRing3);
}

FarPtr Resolve(Word selector, Word offset)
{
    const std::size_t index = selector >> IndexShift;
    if ((selector & LocalTableRing3) != LocalTableRing3 || index >= descriptors.size())
        return {};
    return {descriptors[index], offset};
}

std::optional<DosBlock> GlobalDosAlloc(Dword bytes)
{
    const auto paragraphs = static_cast<Word>((std::min<Dword>(bytes, 0xFFFF0) + 15) / 16);
    const auto segment = TheMachine().Allocate(paragraphs);
    if (!segment)
        return std::nullopt;
    return DosBlock{*segment, SegmentToSelector(*segment)};
}

void GlobalDosFree(Word selector)
{
    TheMachine().Free(Resolve(selector, 0).Segment);
}

void SimulateInterrupt(Byte number, Registers& registers)
{
    if (resident)
        resident->Interrupt(number, registers);
    else
        TheMachine().Interrupt(number, registers);
}

ResidentAttachment::ResidentAttachment()
{
    resident = RemoteMachine::Connect();
    if (resident)
        resident->StartWindows();
}

ResidentAttachment::~ResidentAttachment()
{
    resident.reset();
}

} // namespace pc::dpmi
