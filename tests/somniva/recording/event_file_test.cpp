/*
 * Checks how event files are written, read, changed, packed and refused, by comparing the files on
 * disk with what TEventFile reports. A typical test opens the fixture's night, changes a block
 * through BlockOf, saves it with WriteBack, WriteBackAll or CloseBlock, and looks at the file
 * again. Dropping the last pointer to a file that was scored matters: it saves what is still
 * unsaved and packs deleted events away. Other tests patch raw bytes or an event image first,
 * using the layout that HandWrittenFile spells out.
 */
#include "somniva/recording/event_file.h"

#include "platform/dos/files.h"
#include "somniva/support/texts.h"
#include "tests/somniva/recording/scored_night.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>

namespace somniva {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using fixtures::FileBytes;
using fixtures::PutFile;
using testing::ElementsAre;
using EventFile = ScoredNight;

// Made before anything else of the program, and so destroyed after it when the process ends, as
// the program's window list is.
std::shared_ptr<TEventFile> keptToTheEnd;

// Lists the type of each stored event in file order, deleted ones included; event numbers start at
// 1.
std::vector<int> TypesOnDisk(const std::string& name)
{
    const auto file = TEventFile::Open(name, TEventFile::Access::Read);
    std::vector<int> types;
    for (int n = 1; n <= file->GetCount(); ++n)
        types.push_back(file->ReadItemHeader(n)->Type);
    return types;
}

// The header takes 256 bytes: 8 + 80 + 80 + 10 + 10 + 10 + 8 + 50. Each event has a head of 106
// bytes, made of a 2-byte type, a 4-byte length and the stamp, and the length counts the head too:
// 0x0BAA is 2986, or 106 + 2880 epochs. Numbers are little-endian.
std::string HandWrittenFile()
{
    const std::string stamp = "15/03/202410:30:00  " + PadRight("JONES using SOMNIVA", 80);
    // Literals with zero bytes need the s suffix, since a plain literal would end at its first
    // zero. The apnea at 70000.25 s for 12.5 s becomes 0x00011170, then 0x19 for 25 hundredths,
    // 0x04E2 for 1250 and its kind.
    return "EVENT 00" + PadRight("Doe", 80) + PadRight("Scorings", 80) + "07/03/1996" +
           "23:15:00  " + "     28800" + "       5" + PadRight("Reserved for future use", 50) +
           // stages
           "\x01\x00\xAA\x0B\x00\x00"s + stamp + PadRight("W R", 2880) +
           // apneas
           "\x02\x00\x82\x00\x00\x00"s + stamp + "\x0A\x00\x00\x00\x00\xE8\x03\x04"s +
           "\x70\x11\x01\x00\x19\xE2\x04\x01"s + std::string(8, '\0') +
           // limb movements
           "\x03\x00\x7A\x00\x00\x00"s + stamp + "\x0C\x00\x00\x00\x23\x32\x00\x05"s +
           "\x00\x00\x00\x00\x00\x00\x00\x03"s +
           // annotations
           "\x04\x00\x78\x00\x00\x00"s + stamp + "\x2C\x01\x00\x00\x04W.C."s +
           "\xFF\xFF\xFF\xFF\x00"s +
           // marked periods
           "\x05\x00\x92\x00\x00\x00"s + stamp + "\x00\x00\x00\x00\x00\x00\x00\xC0\xFF\x3F"s +
           "\x00\x00\x00\x00\x00\x00\x00\xF0\x03\x40"s + std::string(20, '\0');
}

TEST_F(EventFile, WritesTheBytesThatWereWorkedOutByHand)
{
    auto file = TEventFile::Create(
        "new.man", TEventFileHeader::For("Doe", "Scorings", {{7, 3, 1996}, {23, 15, 0}}, 28800));
    ASSERT_TRUE(file);
    const auto score = [&]<class Block>(const Block& scoring) {
        TEventBlock* block = file->AppendBlock(scoring.GetTypeCode(), "JONES using SOMNIVA");
        block->InsertRange(scoring, 0, 1e6, 0);
        EXPECT_TRUE(file->CloseBlock(block));
    };
    score(TStageBlock("W R"));
    score(TApneaBlock{{70000.25, 12.5, akCentral}, {10, 10, akHypopnea}});
    score(TLimbMovementBlock{{12.347, 0.5, lkNoArousal}});
    score(TAnnotationBlock{{300, "W.C."}});
    score(TMarkedPeriodBlock{{1.5, 30}});
    file.reset();
    EXPECT_EQ(FileBytes("new.man"), HandWrittenFile());
}

TEST_F(EventFile, ReadsTheBytesThatWereWorkedOutByHand)
{
    PutFile(Name, HandWrittenFile() + "bytes behind the last event");
    const auto file = OpenToScore();
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->IsDamaged());
    EXPECT_EQ(file->PatientId(), PadRight("Doe", 80));
    EXPECT_EQ(file->StartDateTime().GetText(), "07.Mar.1996 23:15:00");
    EXPECT_EQ(file->TotalSeconds(), 28800);
    EXPECT_EQ(file->EventOffset(2), 256 + 106 + 2880);
    // One past the last event number gives the end of the events, which leaves out the bytes put
    // behind them; the number after that gives -1.
    EXPECT_EQ(file->EventOffset(6), std::ssize(HandWrittenFile()));
    EXPECT_EQ(file->EventOffset(7), -1);
    EXPECT_EQ(file->ReadItemHeader(3)->TimeText, "10:30:00");
    EXPECT_EQ(file->FindEvent(ekApneas, "smith"), 0);

    EXPECT_EQ(BlockOf<TStageBlock>(*file, "jones using").StageOf(2), 'R');
    EXPECT_EQ(BlockOf<TApneaBlock>(*file, "").Items()[1], TApneaItem(70000.25, 12.5, akCentral));
    EXPECT_EQ(BlockOf<TLimbMovementBlock>(*file, "").Items()[0].Time(), 12.35L);
    EXPECT_EQ(BlockOf<TAnnotationBlock>(*file, "").Items()[0], TAnnotationItem(300, "W.C."));
    EXPECT_EQ(BlockOf<TMarkedPeriodBlock>(*file, "").Items()[0], (TMarkedPeriodItem{1.5, 30}));
}

TEST_F(EventFile, IsNeverCreatedOverAnotherFile)
{
    const std::string before = FileBytes(Name);
    EXPECT_FALSE(TEventFile::Create("NIGHT.MAN", {}));
    EXPECT_EQ(FileBytes(Name), before);
    EXPECT_EQ(dos::FindFiles("*", dos::faHidden)->size(), 1u);
}

TEST_F(EventFile, AnUnsoundHeaderDoesNotOpen)
{
    // Offset 7 ends the opening "EVENT 00", 168 starts the date and 178 the time. Total seconds
    // fill 188 to 197 and the event count 198 to 205, so a '-' at 204 turns a count of 5 into -5.
    const std::pair<int, std::string> cases[] = {{7, "1"},   {168, "  /  /    "}, {178, "25"},
                                                 {195, "x"}, {195, "-"},          {204, "-"}};
    const std::string sound = FileBytes(Name);
    for (const auto& [offset, text] : cases) {
        PutFile(Name, std::string(sound).replace(offset, text.size(), text));
        EXPECT_FALSE(OpenToScore()) << offset << ": " << text;
    }
    PutFile(Name, sound);
    fs::resize_file(Name, MaxEventFileBytes + 1);
    EXPECT_FALSE(OpenToScore());
}

TEST_F(EventFile, AnEventThatChangesItsSizeMovesToTheEndAndThePackDropsItsOldCopy)
{
    auto file = OpenToScore();
    auto& stages = BlockOf<TStageBlock>(*file, "JONES");
    auto& apneas = BlockOf<TApneaBlock>(*file, "JONES");
    // A stage takes one byte per epoch, so this change fits in place, while the added apnea needs
    // 8 more bytes and moves its event to the end.
    stages.Insert({90, '3'});
    apneas.Insert({40, 10, akMixed});
    ASSERT_TRUE(file->WriteBackAll());
    EXPECT_THAT(TypesOnDisk(Name), ElementsAre(1, ekDeleted, 2, 4, 5, 2));
    EXPECT_FALSE(file->OpenBlock(2));
    EXPECT_EQ(file->ReadItemHeader(1)->DateText, "15/03/2024");
    EXPECT_EQ(file->ReadItemHeader(3)->DateText, "07/03/2023");

    const auto size = fs::file_size(Name);
    apneas.Clear();
    ASSERT_TRUE(file->WriteBack(apneas));
    // The event is now the last one, so dropping its two 8-byte items shortens the file directly.
    EXPECT_EQ(fs::file_size(Name), size - 16);
    // The statement runs in a child process, so its exit with code 1 leaves this process with the
    // file still open.
    EXPECT_EXIT((void)file->Pack(), testing::ExitedWithCode(1), "");

    apneas.Insert({1, 10, akMixed});
    file.reset();
    EXPECT_THAT(TypesOnDisk(Name), ElementsAre(1, 2, 4, 5, 2));
    EXPECT_EQ(SavedApneas("JONES"), 1u);
    EXPECT_EQ(fixtures::SavedScoring<TStageBlock>(Name).Stages().substr(0, 5), "W123 ");
}

TEST_F(EventFile, LookingNeverWrites)
{
    // With a deleted event to pack, a stage event of less than a day, and bytes to cut off.
    TEventImage image = TEventImage::Read(Name).value();
    image.Events[1].Head.Type = ekDeleted;
    image.Events[0].Data.resize(120);
    // The length must follow the shortened data, or the events behind it would be looked for at
    // wrong offsets.
    image.Events[0].Head.Length = 106 + 120;
    PutFile(Name, image.Encode() + "rest");
    const dos::DirEntry before = dos::FindEntry(Name).value();

    auto file = OpenToScore();
    ASSERT_TRUE(file->BeginWriting());
    BlockOf<TStageBlock>(*file, "").SetHours(30);
    EXPECT_TRUE(file->WriteBackAll());
    file.reset();

    file = TEventFile::Open(Name, TEventFile::Access::Read);
    BlockOf<TApneaBlock>(*file, "").Clear();
    EXPECT_FALSE(file->WriteBackAll());
    file.reset();

    // A new Id would reveal that the file was replaced, a new Modified time that it was written in
    // place.
    EXPECT_EQ(dos::FindEntry(Name)->Id, before.Id);
    EXPECT_EQ(dos::FindEntry(Name)->Modified, before.Modified);
}

TEST_F(EventFile, EventsOfUnknownTypesAreKept)
{
    TEventImage image = TEventImage::Read(Name).value();
    image.Events[3].Head.Type = static_cast<TEventKind>(0x8123);
    PutFile(Name, image.Encode());
    auto file = OpenToScore();
    EXPECT_FALSE(file->OpenBlock(4));
    BlockOf<TApneaBlock>(*file, "JONES").Clear();
    file.reset();
    // Clearing JONES moves that event to the end and packing removes its old place, so the fourth
    // event becomes the third, at index 2.
    EXPECT_EQ(TEventImage::Read(Name)->Events[2].Data, image.Events[3].Data);
}

TEST_F(EventFile, AFailedWriteSaysWhyAndTheNextAttemptSavesTheWork)
{
    const auto file = OpenToScore();
    TEventBlock* block = &BlockOf<TApneaBlock>(*file, "JONES");
    block->As<TApneaBlock>()->Insert({40, 10, akMixed});

    fs::permissions(Name, fs::perms(0444));
    EXPECT_FALSE(file->WriteBack(*block));
    EXPECT_EQ(file->Failure(), TWriteFailure::ReadOnly);
    EXPECT_FALSE(file->AppendBlock(ekStages, "X"));
    fs::permissions(Name, fs::perms(0644));

    // A returned errno makes the operation fail and 0 lets it through, so only writes meet the
    // full disk.
    host::SetFileFault(
        [](auto what, auto) { return what == host::FileOperation::Write ? ENOSPC : 0; });
    // CloseBlock clears the pointer even when saving fails, but the file object keeps the edited
    // block, which lets WriteBackAll save it later.
    EXPECT_FALSE(file->CloseBlock(block));
    EXPECT_FALSE(block);
    EXPECT_EQ(file->Failure(), TWriteFailure::DiskError);
    EXPECT_THAT(file->FailureText(), testing::HasSubstr("Error expanding MAN file"));
    EXPECT_EQ(SavedApneas("JONES"), 1u);

    host::SetFileFault(nullptr);
    EXPECT_TRUE(file->WriteBackAll());
    EXPECT_EQ(SavedApneas("JONES"), 2u);
}

TEST_F(EventFile, KeepsItsPermissionsAndALinkStaysALink)
{
    fs::permissions(Name, fs::perms(0660));
    fs::create_directory("man");
    fs::create_symlink("../night.man", "man/link.man");
    auto file = TEventFile::Open("man/link.man", TEventFile::Access::Score);
    EXPECT_EQ(file, OpenToScore());
    BlockOf<TApneaBlock>(*file, "JONES").Clear();
    file.reset();
    EXPECT_TRUE(fs::is_symlink("man/link.man"));
    EXPECT_EQ(fs::status(Name).permissions(), fs::perms(0660));
    EXPECT_EQ(SavedApneas("JONES"), 0u);
}

TEST_F(EventFile, ADamagedFileShowsTheEventsInFrontAndIsNeverWritten)
{
    const std::string sound = FileBytes(Name);
    const auto third = OpenToScore()->EventOffset(3);
    const auto patched = [&](int offset, const std::string& bytes) {
        return std::string(sound).replace(third + offset, bytes.size(), bytes);
    };
    // 0x69 is 105, one less than an event head; the next two lengths reach far beyond the file or
    // are negative when read as signed. Byte 5 of the terminator belongs to the duration, so
    // setting it leaves the list without an end.
    const std::string cases[] = {
        patched(2, "\x00\x00\x00\x00"s), patched(2, "\x69\x00\x00\x00"s),
        patched(2, "\xFF\xFF\xFF\x7F"s), patched(2, "\xFF\xFF\xFF\xFF"s),
        patched(106 + 8 + 5, "\x01"), // the terminator
        sound.substr(0, third + 110),    sound.substr(0, third),
    };
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(&damaged - cases);
        PutFile(Name, damaged);
        auto file = OpenToScore();
        EXPECT_TRUE(file->IsDamaged());
        ASSERT_EQ(file->GetCount(), 2);
        auto& apneas = BlockOf<TApneaBlock>(*file, "JONES");
        EXPECT_EQ(apneas.Items().size(), 1u);
        apneas.Clear();
        EXPECT_FALSE(file->WriteBack(apneas));
        EXPECT_EQ(file->Failure(), TWriteFailure::Damaged);
        EXPECT_FALSE(file->AppendBlock(ekStages, "X"));
        file.reset();
        EXPECT_EQ(FileBytes(Name), damaged);
    }
}

TEST_F(EventFile, AFileThatIsKeptUntilTheProcessEndsIsPackedWhole)
{
    const auto endWithTheFileOpen = [] {
        keptToTheEnd = OpenToScore();
        ASSERT_TRUE(keptToTheEnd->BeginWriting());
        auto& apneas = BlockOf<TApneaBlock>(*keptToTheEnd, "JONES");
        apneas.Insert({3600, 20, akObstructive});
        EXPECT_TRUE(keptToTheEnd->WriteBack(apneas));
        // std::exit runs the destructors of static objects, which is when keptToTheEnd lets go of
        // the file and packs it; _exit would skip them.
        std::exit(0);
    };
    EXPECT_EXIT(endWithTheFileOpen(), testing::ExitedWithCode(0), "");
    // The grown scoring went to the end, and packing took out the old one.
    EXPECT_EQ(SavedApneas("JONES"), 2u);
    EXPECT_EQ(TypesOnDisk(Name),
              (std::vector<int>{ekStages, ekApneas, ekAnnotations, ekMarkedPeriods, ekApneas}));
}

} // namespace
} // namespace somniva
