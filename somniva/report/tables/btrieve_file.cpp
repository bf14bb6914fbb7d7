/*
 * Keeps one Btrieve file: its description, its position block and whether it is open. Each
 * operation goes through Perform, which repeats it while the error handler says so. For a new
 * file, the key segments have to be added before Create, which encodes them; Open then replaces
 * the description with what the file itself reports.
 */
#include "somniva/report/tables/btrieve_file.h"

#include "somniva/report/tables/btrieve_call.h"
#include "somniva/support/texts.h"

#include <algorithm>

namespace somniva {
namespace {

using namespace pc::records;

constexpr std::size_t MaxSegments = 24;
constexpr std::size_t MaxOwnerLength = 8;
constexpr int StatLength = 665;
constexpr int StatKeyLength = 128;

} // namespace

TBtrieveFile::TBtrieveFile(std::string name, std::optional<TBtrieveErrorHandler> handler)
    : FileName(std::move(name)), Handler(std::move(handler))
{
}

void TBtrieveFile::AddKeySegment(const KeySegment& segment)
{
    // Further segments are ignored.
    if (File.Segments.size() < MaxSegments)
        File.Segments.push_back(segment);
}

bool TBtrieveFile::Create(pc::Word fileFlags, pc::Word recordLength, pc::Word pageSize,
                          pc::Word preallocation, pc::Word mode)
{
    File.Flags = fileFlags;
    File.RecordLength = recordLength;
    File.PageSize = pageSize;
    File.Preallocation = preallocation;
    std::string data = File.Encode();
    // The name travels in the key buffer, ended by a zero, and the mode in place of the key
    // number.
    return Perform(opCreate, data, FileName + '\0', mode);
}

bool TBtrieveFile::Open(std::string_view owner, pc::Word mode)
{
    if (Opened)
        return true;
    std::string data = owner.empty() ? "" : Slice(owner, 0, MaxOwnerLength) + '\0';
    Opened = Perform(opOpen, data, FileName + '\0', mode);
    // If Stat fails the answer is false although the file is open, so Close is still needed.
    return Opened && Stat();
}

bool TBtrieveFile::Insert(std::string_view record)
{
    // The key buffer is made as long as the longest key, to have room for whichever key comes
    // back.
    int maxKeyLength = 0;
    for (const int length : File.KeyLengths())
        maxKeyLength = std::max(maxKeyLength, length);
    std::string data(record);
    return Perform(opInsert, data, Spaces(maxKeyLength));
}

bool TBtrieveFile::Close()
{
    std::string data;
    if (Opened)
        Opened = !Perform(opClose, data, {});
    return !Opened;
}

bool TBtrieveFile::Stat()
{
    std::string data = Spaces(StatLength);
    if (!Perform(opStat, data, Spaces(StatKeyLength)))
        return false;
    // A reply that cannot be decoded leaves the description as it was.
    File = FileDescription::Decode(data).value_or(File);
    return true;
}

bool TBtrieveFile::Perform(pc::Word op, std::string& data, std::string key, pc::Word keyNumber)
{
    // BtrieveCall overwrites `data` and may shorten it, so each attempt starts from the original
    // again.
    const std::string request = data;
    do {
        data = request;
        LastStatus = BtrieveCall(op, PositionBlock, data, key, keyNumber);
    } while (HandleStatus(op));
    return LastStatus == stOk;
}

bool TBtrieveFile::HandleStatus(pc::Word op)
{
    // Without a handler an operation is tried once.
    return Handler && Handler->HandleError({.Status = LastStatus, .Op = op, .FileName = FileName});
}

} // namespace somniva
