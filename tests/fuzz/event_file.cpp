// An event file from the bytes: decoded, encoded and decoded again; each block loaded and stored;
// the sleep report of its scorings; and on a copy, a scoring changed, saved and packed.
#include "somniva/recording/event_file.h"
#include "somniva/recording/block_registry.h"
#include "somniva/report/text/sleep_report.h"
#include "tests/fuzz/fuzz_support.h"

#include <algorithm>
#include <tuple>

using namespace somniva;

namespace {

// The tuple holds references, so the header must outlive it. A field that is added to the header
// must be added here too, or the round trip does not check it.
auto Fields(const TEventFileHeader& header)
{
    return std::tie(header.PatientId, header.RecordingId, header.StartDateText,
                    header.StartTimeText, header.LengthText, header.Reserved);
}

auto Fields(const TStoredEvent& event)
{
    return std::tie(event.Head.Type, event.Head.Length, event.Head.DateText, event.Head.TimeText,
                    event.Head.Label, event.Data);
}

// A fixed time instead of the clock's, so an input gives the same stored events in each run.
const TDateTime Changed = {{15, 3, 2024}, {10, 30, 0}};

void CheckRoundTrip(const TEventImage& image)
{
    // The image itself may be damaged; what is encoded from it must be sound all the same.
    const auto again = TEventImage::Decode(image.Encode());
    fuzz::Require(again && !again->Damaged, "what was read is a sound event file");
    fuzz::Require(Fields(again->Header) == Fields(image.Header), "the header survives");
    fuzz::Require(
        std::ranges::equal(again->Events, image.Events,
                           [](const auto& a, const auto& b) { return Fields(a) == Fields(b); }),
        "every event survives");
}

// Null for a deleted or unknown event.
std::unique_ptr<TEventBlock> LoadedBlock(const TStoredEvent& event)
{
    auto block = BlockRegistry().CreateBlockByType(event.Head.Type);
    if (!block)
        return nullptr;
    fuzz::Require(event.LoadInto(*block), "a block that was decoded loads");
    const TStoredEvent stored = TStoredEvent::Of(*block, event.Head.Label, Changed);
    fuzz::Require(std::ssize(stored.Data) == block->DataSize(), "a block stores its size");
    // The second block is compared with what the first one stored, not with the event's own bytes:
    // the first load may change the data, a further one may not.
    auto again = BlockRegistry().CreateBlockByType(event.Head.Type);
    fuzz::Require(stored.LoadInto(*again), "a stored block loads");
    fuzz::Require(TStoredEvent::Of(*again, event.Head.Label, Changed).Data == stored.Data,
                  "a stored block loads as it was");
    return block;
}

void MakeReport(const TEventImage& image, const std::vector<std::unique_ptr<TEventBlock>>& owned)
{
    // These point to the blocks that the caller owns, in the order of the file.
    std::vector<const TEventBlock*> blocks;
    for (const auto& block : owned)
        blocks.push_back(block.get());
    // Without a readable length the recording counts as 0 seconds. A negative one is passed on as
    // it is, but the period then ends at 0.
    const std::int32_t seconds = image.Header.Seconds().value_or(0);
    const TReportInfo info{.Patient = image.Header.PatientId,
                           .RecordingFiles = "NIGHT.*",
                           .RecordingStart = image.Header.Start().value_or(TDateTime{}),
                           .RecordingSeconds = seconds,
                           .Scorer = blocks.empty() ? "" : ScorerOfLabel(blocks[0]->GetName()),
                           .PeriodStart = 0,
                           .PeriodEnd = std::max(seconds, 0)};
    const auto yes = [] { return true; };
    (void)MakeSleepReport(blocks, info, {yes, yes});
}

// One scoring of each type, with which a block is changed.
std::unique_ptr<TEventBlock> Change(TEventKind type)
{
    // ScoreOnACopy dereferences the result, so each type that OpenBlock can return needs a case
    // here.
    switch (type) {
    case ekStages: return std::make_unique<TStageBlock>("R");
    case ekApneas: return std::make_unique<TApneaBlock>(TApneaBlock{{40, 12.5, akCentral}});
    case ekLimbMovements:
        return std::make_unique<TLimbMovementBlock>(TLimbMovementBlock{{12.35, 0.5, lkNoArousal}});
    case ekAnnotations: return std::make_unique<TAnnotationBlock>(TAnnotationBlock{{300, "W.C."}});
    case ekMarkedPeriods:
        return std::make_unique<TMarkedPeriodBlock>(TMarkedPeriodBlock{{1.5, 30}});
    default: return nullptr;
    }
}

void ScoreOnACopy(std::string_view bytes, bool clearFirst)
{
    constexpr const char* Name = "night.man";
    fuzz::ClearDirectory();
    fuzz::Put(Name, bytes);
    auto file = TEventFile::Open(Name, TEventFile::Access::Score);
    if (!file)
        return;
    const bool damaged = file->IsDamaged();
    // One comparison for both directions: a sound file must accept writing, and a damaged one must
    // refuse it.
    fuzz::Require(file->BeginWriting() == !damaged, "only a sound file can be written to");
    if (damaged)
        return;

    int kept = 0;
    TEventBlock* block = nullptr;
    for (int event = 1; event <= file->GetCount(); ++event) {
        // The count of events that are not deleted runs through to the last, while the block stays
        // the first one that opens.
        kept += file->ReadItemHeader(event)->Type != ekDeleted;
        if (!block)
            block = file->OpenBlock(event);
    }
    // Stays empty if no block opens or the change is refused, and the check at the end then
    // passes. It is filled before CloseBlock, after which the block is no longer used.
    std::optional<TStoredEvent> expected;
    if (block) {
        if (clearFirst)
            block->Clear();
        block->InsertRange(*Change(block->GetTypeCode()), 0, 1e6, 0);
        // A damaged list of items may refuse the change, and then nothing is to be saved.
        if (block->Modified())
            expected = TStoredEvent::Of(*block, block->GetName(), Changed);
        fuzz::Require(file->WriteBack(*block), "a changed scoring is saved");
        fuzz::Require(file->CloseBlock(block), "a saved scoring closes");
    }
    TEventBlock* added = file->AppendBlock(ekAnnotations, "FUZZ using SOMNIVA");
    fuzz::Require(added, "a scoring is added");
    added->InsertRange(*Change(ekAnnotations), 0, 1e6, 0);
    fuzz::Require(file->CloseBlock(added), "an added scoring is saved");
    fuzz::Require(file->Pack(), "the file packs");
    // Closed before the file is read from the disk again.
    file.reset();

    const auto image = TEventImage::Read(Name);
    fuzz::Require(image && !image->Damaged, "the file stays sound");
    // Of five events with two deleted, three are kept, and the added one makes four.
    fuzz::Require(std::ssize(image->Events) == kept + 1, "packing keeps every scoring");
    // The date and time are left out, since the expected event carries the fixed time. The
    // expected event must exist when this is called, which the order of the check below ensures.
    const auto stored = [&](const TStoredEvent& event) {
        return event.Head.Type == expected->Head.Type && event.Head.Label == expected->Head.Label &&
               event.Data == expected->Data;
    };
    fuzz::Require(!expected || std::ranges::any_of(image->Events, stored),
                  "the changed scoring is on the disk");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Surroundings();
    const std::string_view bytes = fuzz::Bytes(data, size);
    const auto image = TEventImage::Decode(bytes);
    if (!image)
        return 0;
    CheckRoundTrip(*image);
    std::vector<std::unique_ptr<TEventBlock>> blocks;
    for (const TStoredEvent& event : image->Events) {
        if (auto block = LoadedBlock(event))
            blocks.push_back(std::move(block));
    }
    MakeReport(*image, blocks);
    // The size picks the variant, so an input takes the same one in each run: 1025 bytes clear the
    // block before the change, 1024 do not.
    ScoreOnACopy(bytes, size % 2 != 0);
    return 0;
}
