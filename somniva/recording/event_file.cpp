/*
 * Holds a whole event file in memory and lets blocks of it be edited and saved. A write to an
 * existing file starts with BeginWriting, which claims the file and takes over what has changed on
 * the disk. Then a changed copy of the image goes to Commit, and the copy replaces the image only
 * when the disk has it. An open block is tied to its event by number, which CatchUp and WriteBack
 * keep right when events move. Events marked as deleted stay in the file until Pack removes them.
 */
#include "somniva/recording/event_file.h"

#include "platform/dos/files.h"
#include "somniva/recording/block_registry.h"
#include "somniva/support/program_error.h"
#include "somniva/support/texts.h"

#include <algorithm>

namespace somniva {
namespace {

using Events = std::vector<TStoredEvent>;

// Two objects on one file would each save over the other's work, so a process has only one.
std::vector<std::weak_ptr<TEventFile>> scoringFiles;

std::shared_ptr<TEventFile> FindScoringFile(const std::string& name)
{
    std::erase_if(scoringFiles, [](const auto& file) { return file.expired(); });
    for (const auto& entry : scoringFiles) {
        if (auto file = entry.lock(); dos::SameFile(file->FileName(), name))
            return file;
    }
    return nullptr;
}

// The number that an event has in a later version of its file, 0 when it is gone. Events move, so
// they are known by type and label, and namesakes by their order.
int NumberIn(const Events& later, const Events& earlier, int number)
{
    const TEventHead& head = earlier[number - 1].Head;
    const auto isNamesake = [&](const TStoredEvent& event) {
        return event.Head.Type == head.Type && event.Head.Label == head.Label;
    };
    // Events are numbered from 1, and the rank counts the event itself. In A, B, A number 3 is the
    // second A, so in a later A, A, B it is number 2. An event since marked as deleted has another
    // type and is not found.
    auto rank = std::count_if(earlier.begin(), earlier.begin() + number, isNamesake);
    for (int n = 1; n <= std::ssize(later); ++n) {
        if (isNamesake(later[n - 1]) && --rank == 0)
            return n;
    }
    return 0;
}

bool IsSameNight(const TEventFileHeader& a, const TEventFileHeader& b)
{
    return a.PatientId == b.PatientId && a.Start() == b.Start() && a.Seconds() == b.Seconds();
}

bool IsDeleted(const TStoredEvent& event)
{
    return event.Head.Type == ekDeleted;
}

} // namespace

TEventFile::TEventFile(const std::string& name, Access access, TEventImage contents)
    : THeaderFile(name), access(access), image(std::move(contents)), disk(FileName())
{
}

// Only objects for scoring are shared and registered; each reader gets an image of its own. The
// registry holds weak references, so it does not keep a file object alive.
std::shared_ptr<TEventFile> TEventFile::Open(const std::string& name, Access access)
{
    if (auto shared = access == Access::Score ? FindScoringFile(name) : nullptr) {
        // When this fails, BeginWriting will tell why.
        (void)shared->CatchUp();
        return shared;
    }
    auto image = TEventImage::Read(name);
    if (!image || !image->Header.Start() || !image->Header.Seconds())
        return nullptr;
    std::shared_ptr<TEventFile> file(new TEventFile(name, access, std::move(*image)));
    if (access == Access::Score)
        scoringFiles.push_back(file);
    return file;
}

std::shared_ptr<TEventFile> TEventFile::Create(const std::string& name,
                                               const TEventFileHeader& header)
{
    // The header goes through its stored form, so the image holds what decoding the new file
    // gives.
    const std::string bytes = TEventImage{.Header = header}.Encode();
    std::shared_ptr<TEventFile> file(
        new TEventFile(name, Access::Score, *TEventImage::Decode(bytes)));
    if (file->disk.Create(bytes) != TWriteFailure::None)
        return nullptr;
    scoringFiles.push_back(file);
    return file;
}

TEventFile::~TEventFile()
{
    (void)WriteBackAll();
    // Pack is fatal while blocks are open, so they go first. Pointers from OpenBlock end here, and
    // so do changes that could not be saved.
    openBlocks.clear();
    // A file that stays unpacked has lost nothing.
    if (written)
        (void)Pack();
}

Extended TEventFile::TotalSeconds() const
{
    return image.Header.Seconds().value_or(-1);
}

TDateTime TEventFile::StatedStart() const
{
    return image.Header.Start().value_or(TDateTime{});
}

std::optional<TEventHead> TEventFile::ReadItemHeader(int event) const
{
    if (event < 1 || event > GetCount())
        return std::nullopt;
    return image.Events[event - 1].Head;
}

std::int64_t TEventFile::EventOffset(int event) const
{
    // One past the last event is allowed and gives the end of the events. Lengths of 100 and 50
    // put number 3 at 150 bytes after the file header.
    if (event < 1 || event > GetCount() + 1)
        return -1;
    std::int64_t offset = EventFileHeaderBytes;
    for (int n = 1; n < event; ++n)
        offset += image.Events[n - 1].Head.Length;
    return offset;
}

int TEventFile::FindEvent(TEventKind type, std::string_view text) const
{
    for (int n = 1; n <= GetCount(); ++n) {
        const TEventHead& head = image.Events[n - 1].Head;
        if (head.Type == type && (text.empty() || ContainsIgnoringCase(head.Label, text)))
            return n;
    }
    return 0;
}

// The users of an event share one block and so see each other's changes. Their pointers stay good
// when openBlocks grows, because the entries move but the blocks do not.
TEventBlock* TEventFile::OpenBlock(int event)
{
    if (event < 1 || event > GetCount())
        return nullptr;
    auto entry = std::ranges::find(openBlocks, event, &TOpenBlock::EventNo);
    if (entry == openBlocks.end()) {
        const TStoredEvent& stored = image.Events[event - 1];
        auto block = BlockRegistry().CreateBlockByType(stored.Head.Type);
        if (!block || !stored.LoadInto(*block))
            return nullptr;
        entry = openBlocks.insert(entry, {.Block = std::move(block), .EventNo = event});
    }
    ++entry->Users;
    return entry->Block.get();
}

bool TEventFile::CloseBlock(TEventBlock*& block)
{
    TOpenBlock* entry = EntryOf(block);
    if (!entry)
        return true;
    // After a failed save the block stays in openBlocks, still modified, where WriteBackAll can
    // try again. The caller's pointer becomes null all the same.
    const bool saved = WriteBack(*block);
    --entry->Users;
    block = nullptr;
    DropUnusedBlocks();
    return saved;
}

bool TEventFile::BeginWriting()
{
    if (access == Access::Read)
        return Conclude(TWriteFailure::ReadOnly);
    // The claim comes before the reading, so that others who respect it cannot write in between.
    TWriteFailure outcome = disk.Claim();
    if (outcome == TWriteFailure::None)
        outcome = CatchUp();
    // Others should hear of the damage too, not that the file is in use.
    if (outcome == TWriteFailure::Damaged)
        disk.Release();
    return Conclude(outcome);
}

TEventBlock* TEventFile::AppendBlock(TEventKind type, std::string_view label)
{
    const auto empty = BlockRegistry().CreateBlockByType(type);
    if (!empty || !BeginWriting())
        return nullptr;
    TEventImage changed = image;
    changed.Events.push_back(TStoredEvent::Of(*empty, label, CurrentDateTime()));
    // The empty event is on the disk before it is opened, and as Commit has put it last, GetCount
    // is its number.
    return Commit(std::move(changed)) ? OpenBlock(GetCount()) : nullptr;
}

bool TEventFile::WriteBack(TEventBlock& block)
{
    TOpenBlock* entry = EntryOf(&block);
    if (!entry || !block.Modified())
        return true;
    if (!BeginWriting())
        return false;

    TEventImage changed = image;
    TStoredEvent event = TStoredEvent::Of(block, block.GetName(), CurrentDateTime());
    // Read only after BeginWriting, because CatchUp may have renumbered the event, or set 0 when
    // it is gone from the file. With 0 the block is appended as a new event.
    int number = entry->EventNo;
    TStoredEvent* old = number > 0 ? &changed.Events[number - 1] : nullptr;
    // An event is replaced where it stands if its length is unchanged, or if it is the last and
    // nothing behind it has to move. When number 2 of 3 grows, it is marked as deleted and the new
    // copy becomes number 4.
    const bool inPlace = old && (old->Head.Length == event.Head.Length || number == GetCount());
    if (inPlace) {
        *old = std::move(event);
    } else {
        // The old copy stays until the file is packed, so that no other event changes its number.
        if (old) {
            old->Head.Type = ekDeleted;
            old->Head.DateText = event.Head.DateText;
            old->Head.TimeText = event.Head.TimeText;
        }
        changed.Events.push_back(std::move(event));
        number = GetCount() + 1;
    }
    if (!Commit(std::move(changed), inPlace ? "" : "Error expanding MAN file"))
        return false;
    // Number and flag change only after success, so that a failed save can be repeated.
    entry->EventNo = number;
    block.MarkSaved();
    return true;
}

bool TEventFile::WriteBackAll()
{
    // Stopping at the first failure keeps its reason for Failure.
    const bool saved = std::ranges::all_of(
        openBlocks, [&](const TOpenBlock& entry) { return WriteBack(*entry.Block); });
    DropUnusedBlocks();
    return saved;
}

bool TEventFile::Pack()
{
    // Packing renumbers events, which would leave open blocks with the wrong numbers.
    if (!openBlocks.empty())
        FatalError("Cannot pack event-file with OpenBlocks");
    if (!BeginWriting())
        return false;
    TEventImage packed = image;
    // With nothing to remove, the answer is true and the file is not written.
    return std::erase_if(packed.Events, IsDeleted) == 0 ||
           Commit(std::move(packed), "Error during packing event-file ");
}

std::string TEventFile::FailureText() const
{
    const std::string step = failedStep.empty() ? "" : "/c" + std::string(failedStep) + "/n";
    return step + WriteFailureText(failure);
}

TEventFile::TOpenBlock* TEventFile::EntryOf(const TEventBlock* block)
{
    const auto entry = std::ranges::find(openBlocks, block,
                                         [](const TOpenBlock& open) { return open.Block.get(); });
    return entry == openBlocks.end() ? nullptr : &*entry;
}

void TEventFile::DropUnusedBlocks()
{
    std::erase_if(openBlocks, [](const TOpenBlock& entry) {
        // A modified block stays even without users, since its changes are not on the disk yet.
        return entry.Users <= 0 && !entry.Block->Modified();
    });
}

// Takes over what is on the disk now, or changes nothing. It is done before every write, not only
// the first, because a restored backup or a file system without locks goes round the lock.
TWriteFailure TEventFile::CatchUp()
{
    const auto onDisk = dos::FindEntry(FileName());
    if (!onDisk)
        return image.Damaged ? TWriteFailure::Damaged : TWriteFailure::None;
    if (onDisk->Size > MaxEventFileBytes)
        return TWriteFailure::Damaged;
    const auto bytes = dos::ReadFile(FileName());
    if (!bytes)
        return TWriteFailure::DiskError;
    auto current = TEventImage::Decode(*bytes);
    if (!current || current->Damaged)
        return TWriteFailure::Damaged;
    if (!IsSameNight(current->Header, image.Header))
        return TWriteFailure::ChangedElsewhere;

    const auto currentNumber = [&](const TOpenBlock& entry) {
        return entry.EventNo == 0 ? 0 : NumberIn(current->Events, image.Events, entry.EventNo);
    };
    const auto hasNewData = [&](const TOpenBlock& entry) {
        const int number = currentNumber(entry);
        // The stored bytes are compared, so an event that only moved has no new data.
        return number > 0 &&
               current->Events[number - 1].Data != image.Events[entry.EventNo - 1].Data;
    };
    // Conflicts are looked for before anything is changed, so that a refusal leaves the blocks and
    // the image as they were.
    for (const TOpenBlock& entry : openBlocks) {
        if (entry.Block->Modified() && hasNewData(entry))
            return TWriteFailure::ChangedElsewhere;
    }
    for (TOpenBlock& entry : openBlocks) {
        // Decode has seen that these data load.
        if (hasNewData(entry))
            (void)current->Events[currentNumber(entry) - 1].LoadInto(*entry.Block);
        // The lambdas look an event up by its old number in the old image, so the number may
        // change only after the loading, and the image only after the loop. Reloading into the
        // same block keeps the users' pointers good.
        entry.EventNo = currentNumber(entry);
    }
    image = std::move(*current);
    return TWriteFailure::None;
}

bool TEventFile::Commit(TEventImage changed, std::string_view step)
{
    const std::string bytes = changed.Encode();
    const bool fits = std::ssize(changed.Events) <= MaxEvents && bytes.size() <= MaxEventFileBytes;
    if (!Conclude(fits ? disk.Replace(bytes) : TWriteFailure::Full, step))
        return false;
    image = std::move(changed);
    // From now on the destructor will pack the file.
    written = true;
    return true;
}

bool TEventFile::Conclude(TWriteFailure outcome, std::string_view step)
{
    failure = outcome;
    // Success clears the step too, so that FailureText does not join an old step to a new reason.
    failedStep = outcome == TWriteFailure::None ? "" : step;
    return outcome == TWriteFailure::None;
}

} // namespace somniva
