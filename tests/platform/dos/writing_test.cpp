/*
 * Covers the ways of changing a file: replacing it whole, appending to it and writing through a
 * stream. Faults are injected below them in the host layer, and the bytes on disk are read back
 * afterwards. The common rule is that a failed change leaves the old contents and is reported to
 * the caller.
 */
#include "platform/dos/file_replacement.h"
#include "platform/dos/files.h"
#include "platform/dos/stream.h"
#include "tests/fixtures/sandbox.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace dos {
namespace {

namespace fs = std::filesystem;
using fixtures::FileBytes;
using fixtures::PutFile;
using enum host::FileOperation;

class Writing : public testing::Test {
protected:
    // The fault stays in force until SetFileFault is called again; other operations get 0 and go
    // through.
    static void FailEvery(host::FileOperation failing)
    {
        host::SetFileFault(
            [=](auto operation, auto&) { return operation == failing ? ENOSPC : 0; });
    }

    fixtures::Sandbox box;
};

TEST_F(Writing, AFailedReplacementLeavesTheOldFileAndNothingElse)
{
    PutFile("a.txt", "old");
    for (const auto operation : {Open, Write, Sync, Rename}) {
        FailEvery(operation);
        EXPECT_EQ(ReplaceFile("A.TXT", "new"), Error::DiskWrite);
        host::SetFileFault(nullptr);
        EXPECT_EQ(FileBytes("a.txt"), "old");
        // Hidden entries are counted too, so a leftover temporary file with a dotted name would
        // show.
        EXPECT_EQ(FindFiles("*.*", faHidden)->size(), 1u);
    }
}

TEST_F(Writing, AReplacementKeepsLinksAndPermissions)
{
    PutFile("store/a.txt", "old");
    // The write bits for group and others are ones that a usual umask removes from a new file, so
    // they survive only if the replacement sets them explicitly. Renaming onto the link itself
    // would turn it into a plain file, hence the check that it is still one.
    fs::permissions("store/a.txt", fs::perms(0662));
    fs::create_symlink("store/a.txt", "link.txt");
    ASSERT_EQ(ReplaceFile("LINK.TXT", "new"), Error::None);
    EXPECT_TRUE(fs::is_symlink("link.txt"));
    EXPECT_EQ(FileBytes("store/a.txt"), "new");
    EXPECT_EQ(fs::status("store/a.txt").permissions(), fs::perms(0662));
}

TEST_F(Writing, AFileWithoutAWriteBitIsSafeEvenFromRoot)
{
    PutFile("a.txt", "old");
    // Root passes the system's permission checks, and deleting depends on the directory's bits
    // rather than the file's. The refusal must therefore come from looking at the file's own mode.
    fs::permissions("a.txt", fs::perms(0444));
    EXPECT_EQ(ReplaceFile("a.txt", "new"), Error::AccessDenied);
    EXPECT_EQ(AppendToFile("a.txt", "new"), Error::AccessDenied);
    EXPECT_EQ(DeleteFile("a.txt"), Error::AccessDenied);
    EXPECT_FALSE(FileStream::Open("a.txt", host::OpenMode::ReadWrite));
    EXPECT_EQ(FileBytes("a.txt"), "old");
}

TEST_F(Writing, AppendingWritesTheHeadingOnceAndTakesAFailedLineBack)
{
    EXPECT_EQ(AppendToFile("t.txt", "1;", "head;"), Error::None);
    EXPECT_EQ(AppendToFile("T.TXT", "2;", "head;"), Error::None);
    // Sync fails after the line has been written, so "3;" must be cut off again. The fault can
    // stay during the check because reading doesn't sync.
    FailEvery(Sync);
    EXPECT_EQ(AppendToFile("t.txt", "3;", "head;"), Error::DiskWrite);
    EXPECT_EQ(FileBytes("t.txt"), "head;1;2;");
}

TEST_F(Writing, AStreamsFailureSticksUntilReset)
{
    const auto file = FileStream::Open("s.bin", host::OpenMode::CreateNew);
    MemoryStream memory;
    for (Stream* stream : std::initializer_list<Stream*>{file.get(), &memory}) {
        stream->WriteWord(0x0102);
        stream->WriteLong(-2);
        // The stream holds six bytes, 02 01 FE FF FF FF, so only three remain here and a four-byte
        // read fails with 0. From then on "lost" is ignored, and Commit reports the earlier read
        // error, not a write error.
        stream->Seek(3);
        EXPECT_EQ(stream->ReadLong(), 0);
        stream->Seek(0);
        stream->WriteText("lost");
        EXPECT_EQ(stream->Commit(), Error::DiskRead);

        stream->Reset();
        stream->Seek(2);
        // Still -2: the write made after the failure changed nothing.
        EXPECT_EQ(stream->ReadLong(), -2);
        stream->Seek(3);
        stream->Truncate();
        EXPECT_EQ(stream->Commit(), Error::None);
    }
    EXPECT_EQ(FileBytes("s.bin"), "\x02\x01\xFE");
    EXPECT_EQ(memory.Bytes(), "\x02\x01\xFE");
    EXPECT_FALSE(FileStream::Open("S.BIN", host::OpenMode::CreateNew));
}

} // namespace
} // namespace dos
