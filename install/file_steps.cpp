/*
 * Does the installer's work on files and directories. A step ends in InstallErrorBox when it
 * fails, and the false that this returns lets the steps be chained with && and ||. New contents go
 * through a FileReplacement in a fixed order: check that it is open, write, then commit. Deleting
 * a file and changing the directory are exceptions, whose failures go unreported.
 */
#include "install/file_steps.h"

#include "install/config_lines.h"
#include "platform/dos/file_replacement.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/dos/spawn.h"
#include "platform/textui/message_box.h"

#include <memory>
#include <new>

namespace install {
namespace {

constexpr std::size_t CopyBufferSize = 0x7FFF;
// A source with mode 0555 gives (0555 & 0777) | 0200 = 0755: it can still be run, and its owner
// may write to it.
constexpr unsigned AccessBits = 0777, OwnerMayWrite = 0200;

bool IsOpen(const dos::FileReplacement& output)
{
    return output.Status() == dos::Error::None || InstallErrorBox("Unable to open output file!!");
}

bool Commit(dos::FileReplacement& output)
{
    return output.Commit() == dos::Error::None || InstallErrorBox("Error writing file!");
}

bool CopyContents(host::File& input, dos::FileReplacement& output)
{
    // The nothrow form turns a lack of memory into an error box instead of an exception.
    const std::unique_ptr<char[]> buffer(new (std::nothrow) char[CopyBufferSize]);
    if (!buffer)
        return InstallErrorBox("Out of memory!!");
    const auto bytes = std::as_writable_bytes(std::span(buffer.get(), CopyBufferSize));
    // Starting with a full count gets the loop going, and the first short read ends it. A file of
    // 70000 bytes is read as 32767, 32767 and 4466, and an empty one as a single read of 0.
    std::size_t count = bytes.size();
    for (std::int64_t offset = 0; count == bytes.size(); offset += count) {
        if (input.ReadAt(offset, bytes, count) != 0)
            return InstallErrorBox("Error reading file");
        // The result of a write is not looked at here; Commit is where the output is checked.
        output.Write({buffer.get(), count});
    }
    return true;
}

} // namespace

bool InstallErrorBox(std::string message)
{
    textui::MessageBox("Error", std::move(message));
    return false;
}

// A directory that is already there counts as made, so installing over an earlier copy works.
bool MakeDestDir(ProgressLog& log, const std::string& directory)
{
    log.AddLine("Creating directory " + directory);
    // With the backslash "C:" is the drive's root, and an empty name would be the current one's.
    const bool exists = !directory.empty() && (dos::CanEnter(directory + "\\") ||
                                               dos::MakeDirectory(directory) == dos::Error::None);
    return exists || InstallErrorBox("Unable to create destination directory!!");
}

bool CopyPackageFile(ProgressLog* log, const PackageFile& source, const PackageFile& target)
{
    if (log)
        log->AddLine("copy " + source.Path() + " " + target.Path());
    host::File input;
    const bool opened =
        dos::OpenFile(input, source.Path(), host::OpenMode::Read) == dos::Error::None;
    const auto status = opened ? input.Status() : std::nullopt;
    if (!status)
        return InstallErrorBox("Unable to open input file!!");
    // Source and destination may be the same directory, and then there is nothing to copy. The
    // test comes after the opening, so a missing file is still reported.
    if (dos::SameFile(source.Path(), target.Path()))
        return true;

    // A copy from a read-only medium must still give way to the clean-up and to the next run.
    dos::FileReplacement output(
        target.Path(), {.Permissions = (status->Permissions & AccessBits) | OwnerMayWrite});
    return IsOpen(output) && CopyContents(input, output) && Commit(output);
}

void DeletePackageFile(const PackageFile& file)
{
    static_cast<void>(dos::DeleteFile(file.Path()));
}

void ChangeToDirectory(const std::string& directory)
{
    static_cast<void>(dos::ChangeDirectory(directory + "\\"));
}

bool UnzipArchive(ProgressLog& log, const InstallSettings& settings, const std::string& archive,
                  const std::string& targetDirectory)
{
    const std::string path = PackageFile{settings.Source, archive}.Path();
    log.AddLine("unzipping " + path);
    // The option -o overwrites without asking, as the extractor has no streams through which
    // anyone could answer.
    const auto exitCode =
        dos::Spawn(PackageFile{settings.Destination, ExtractorName}.Path(),
                   {"-oqq", path, "-d", targetDirectory + "\\"}, host::ChildStreams::None);
    return exitCode == 0 || InstallErrorBox("Unable to unzip " + archive);
}

bool ReplaceConfigLine(const PackageFile& file, std::string_view line, std::string_view key,
                       std::string_view anchor)
{
    // A file that cannot be read is an error; it is not created with just the new line.
    const auto text = dos::ReadFile(file.Path());
    if (!text)
        return InstallErrorBox("Unable to update " + file.Name);
    dos::FileReplacement output(file.Path());
    if (!IsOpen(output))
        return false;
    output.Write(WithConfigLine(*text, line, key, anchor));
    return Commit(output);
}

} // namespace install
