#include "platform/pc/record_manager/record_manager.h"

#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/host/process.h"
#include "platform/host/sqlite/record_store.h"
#include "platform/pc/record_manager/protocol.h"

#include <map>

namespace pc::records {
namespace {

using host::RecordStore;

constexpr Word ResidentParagraphs = EntryOffset / 16 + 1;

Status ToStatus(RecordStore::Result result)
{
    using enum RecordStore::Result;
    switch (result) {
    case Ok: return stOk;
    case Missing: return stFileNotFound;
    case Exists: return stFileExists;
    case Busy: return stFileInUse;
    case Denied: return stAccessDenied;
    case DuplicateKey: return stDuplicateKey;
    case DiskFull: return stDiskFull;
    case NotAStore: return stForeignFile;
    case Failed: break;
    }
    return stIoError;
}

Status Check(const FileDescription& file)
{
    if (file.KeyLengths().size() != 1)
        return stInvalidKeyCount;
    for (const KeySegment& segment : file.Segments) {
        if (segment.Position < 1 || segment.Position - 1 + segment.Length > file.RecordLength)
            return stInvalidKeyPosition;
    }
    return stOk;
}

class RecordManager {
public:
    explicit RecordManager(Machine& machine) : machine(machine) {}

    void Serve(FarPtr address)
    {
        ParameterBlock call = ParameterBlock::Read(machine, address);
        if (call.Interface != InterfaceId)
            return;
        machine.WriteWord(call.StatusWord, Perform(call));
        call.Write(machine, address);
    }

private:
    struct OpenFile {
        RecordStore Store;
        FileDescription Description;
    };

    Status Perform(ParameterBlock& call)
    {
        const auto file = files.find(machine.ReadDword(call.Position));
        const bool isOpen = file != files.end();
        switch (call.Op) {
        case opCreate: return Create(call);
        case opOpen: return Open(call);
        case opStat: return isOpen ? Stat(file->second, call) : stFileNotOpen;
        case opInsert: return isOpen ? Insert(file->second, call) : stFileNotOpen;
        case opClose: return files.erase(machine.ReadDword(call.Position)) ? stOk : stFileNotOpen;
        case opReset: files.clear(); return stOk;
        default: return stInvalidOperation;
        }
    }

    // Empty when the name does not end within the key buffer: cut off, it would be another file's.
    std::string FileName(const ParameterBlock& call) const
    {
        const std::string key = machine.ReadText(call.Key, KeyBufferSize);
        const std::size_t end = key.find('\0');
        return end == key.npos ? "" : key.substr(0, end);
    }

    // Never over an existing file, whatever the mode: of two programs that create one at the same
    // moment, the second would wipe out what the first has stored.
    Status Create(const ParameterBlock& call)
    {
        const std::string name = FileName(call);
        const auto path = dos::HostPath(name);
        if (name.empty() || !path)
            return stInvalidFileName;
        const auto file = FileDescription::Decode(machine.ReadText(call.Data, call.DataLength));
        if (!file)
            return stDataBufferTooShort;
        if (const Status status = Check(*file); status != stOk)
            return status;
        const auto keys = file->Segments[0].Flags & DuplicatesAllowed ? RecordStore::Keys::MayRepeat
                                                                      : RecordStore::Keys::Unique;
        return ToStatus(RecordStore::Create(*path, file->Encode(), keys));
    }

    Status Open(const ParameterBlock& call)
    {
        const std::string name = FileName(call);
        const auto path = dos::HostPath(name);
        if (name.empty() || !path)
            return stInvalidFileName;
        if (dos::IsReadOnly(name))
            return stAccessDenied;
        RecordStore store;
        if (const Status status = ToStatus(store.Open(*path)); status != stOk)
            return status;
        const auto description = FileDescription::Decode(store.Description());
        if (!description || Check(*description) != stOk)
            return stForeignFile;
        files.emplace(++lastHandle, OpenFile{std::move(store), *description});
        machine.WriteDword(call.Position, lastHandle);
        return stOk;
    }

    Status Stat(const OpenFile& file, ParameterBlock& call)
    {
        const std::string bytes = file.Description.Encode();
        if (bytes.size() > call.DataLength)
            return stDataBufferTooShort;
        machine.WriteText(call.Data, bytes);
        call.DataLength = static_cast<Word>(bytes.size());
        return stOk;
    }

    Status Insert(OpenFile& file, const ParameterBlock& call)
    {
        const FileDescription& description = file.Description;
        if (call.DataLength < description.RecordLength)
            return stDataBufferTooShort;
        const bool variable = description.Flags & VariableLengthFile;
        const std::string record =
            machine.ReadText(call.Data, variable ? call.DataLength : description.RecordLength);
        std::string key;
        for (const KeySegment& segment : description.Segments)
            key += record.substr(segment.Position - 1, segment.Length);
        machine.WriteText(call.Key, key.substr(0, KeyBufferSize));
        return ToStatus(file.Store.Insert(key, record));
    }

    Machine& machine;
    std::map<Dword, OpenFile> files; // by the handle at the start of their position block
    Dword lastHandle = 0;
};

} // namespace

void LoadRecordManager(Machine& machine)
{
    if (host::GetSetting("PC_RECORD_MANAGER") != "1")
        return;
    const auto segment = machine.Allocate(ResidentParagraphs);
    if (!segment)
        return;
    const FarPtr entry{*segment, EntryOffset};
    const auto manager = std::make_shared<RecordManager>(machine);
    machine.SetHandler(entry, [manager](Registers& r) { manager->Serve({r.DS, r.DX}); });
    machine.SetVector(Interrupt, entry);
}

} // namespace pc::records
