// The scorings of one recording. Every change reaches the disk whole or not at all, looking never
// writes, and only one process at a time may write.
#pragma once

#include "somniva/recording/event_blocks.h"
#include "somniva/recording/event_image.h"
#include "somniva/recording/exclusive_file.h"
#include "somniva/recording/header_file.h"
#include "somniva/recording/write_failure.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace somniva {

class TEventFile : public THeaderFile {
public:
    enum class Access {
        Read,  // a view of its own on the file as it is now, which cannot write
        Score, // all who open one file this way share one object, and so its blocks
    };

    // Empty when the file is missing or is not an event file with a valid start and length.
    // Opening takes no lock, so it succeeds on a file that is protected, in use or damaged.
    static std::shared_ptr<TEventFile> Open(const std::string& name, Access access);
    // A new file without events, opened for scoring. Never over an existing one.
    static std::shared_ptr<TEventFile> Create(const std::string& name,
                                              const TEventFileHeader& header);
    // Saves what is unsaved and packs a file that was written to. Nobody hears of a failure here:
    // call WriteBackAll first.
    ~TEventFile() override;

    const std::string& PatientId() const override { return image.Header.PatientId; }
    const std::string& RecordingId() const override { return image.Header.RecordingId; }
    // Deleted events count too.
    int GetCount() const override { return static_cast<int>(image.Events.size()); }
    Extended TotalSeconds() const override;

    const TEventFileHeader& Header() const { return image.Header; }
    // Only the events in front of the damage are there, and nothing can be written.
    bool IsDamaged() const { return image.Damaged; }
    // Empty outside 1..GetCount. Events get other numbers whenever the file is written to.
    std::optional<TEventHead> ReadItemHeader(int event) const;
    // GetCount + 1 gives the end of the events; -1 for any other number that is no event's.
    std::int64_t EventOffset(int event) const;
    // The first event of that type whose label contains the text, whatever its case; else 0.
    int FindEvent(TEventKind type, std::string_view text) const;

    // The file owns its blocks. An event is open as one block, however often it is opened, and the
    // block lives until it has been closed as often. Null for a deleted or unknown event.
    TEventBlock* OpenBlock(int event);
    // Writes the block back and sets the pointer to null. A block that could not be saved stays
    // with the file, for the next OpenBlock or WriteBackAll.
    [[nodiscard]] bool CloseBlock(TEventBlock*& block);

    // Call this before a user starts to score, and look for events only afterwards: it keeps other
    // processes from writing for as long as this object lives, and brings the events and the open
    // blocks up to date with what they have saved. Every operation that writes begins with it.
    [[nodiscard]] bool BeginWriting();
    // A new, empty event at the end, saved and opened; null on failure.
    TEventBlock* AppendBlock(TEventKind type, std::string_view label);
    // Writes only a modified block. After a failure it is still modified.
    [[nodiscard]] bool WriteBack(TEventBlock& block);
    [[nodiscard]] bool WriteBackAll();
    // Cuts the deleted events out. Fatal while blocks are open.
    [[nodiscard]] bool Pack();

    // Why the last of the operations above failed, and that as a text for a message box.
    TWriteFailure Failure() const { return failure; }
    std::string FailureText() const;

private:
    struct TOpenBlock {
        std::unique_ptr<TEventBlock> Block;
        int EventNo = 0; // 0 when something else took the event out of the file
        int Users = 0;
    };

    TEventFile(const std::string& name, Access access, TEventImage contents);

    TDateTime StatedStart() const override;
    TOpenBlock* EntryOf(const TEventBlock* block);
    void DropUnusedBlocks();
    TWriteFailure CatchUp();
    bool Commit(TEventImage changed, std::string_view step = {});
    bool Conclude(TWriteFailure outcome, std::string_view step = {});

    Access access;
    TEventImage image; // as it is on the disk
    TExclusiveFile disk;
    std::vector<TOpenBlock> openBlocks;
    bool written = false;
    TWriteFailure failure = TWriteFailure::None;
    std::string_view failedStep;
};

} // namespace somniva
