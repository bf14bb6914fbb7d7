// What a program and the record manager agree on: the parameter block that DS:DX points to at
// interrupt 7Bh, the numbers of operations and statuses, and the description of a file.
#pragma once

#include "platform/pc/machine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc::records {

inline constexpr Byte Interrupt = 0x7B;
// The offset of the interrupt's vector while the record manager is loaded.
inline constexpr Word EntryOffset = 0x33;
inline constexpr Word InterfaceId = 0x6176;
inline constexpr Word PositionBlockSize = 128;
inline constexpr Word KeyBufferSize = 255;

enum Operation : Word {
    opOpen = 0,
    opClose = 1,
    opInsert = 2,
    opCreate = 14,
    opStat = 15,
    opReset = 28,
};

enum Status : Word {
    stOk = 0,
    stInvalidOperation = 1,
    stIoError = 2,
    stFileNotOpen = 3,
    stDuplicateKey = 5,
    stEndOfFile = 9,
    stInvalidFileName = 11,
    stFileNotFound = 12,
    stDiskFull = 18,
    stNotLoaded = 20,
    stDataBufferTooShort = 22,
    stInvalidKeyCount = 26,
    stInvalidKeyPosition = 27,
    stForeignFile = 30,
    stAccessDenied = 46,
    stFileExists = 59,
    stRecordInUse = 84,
    stFileInUse = 85,
    stOutOfMemory = 120,
};

struct ParameterBlock {
    static constexpr Word Size = 28;

    FarPtr Data;
    Word DataLength = 0;
    FarPtr Position;
    Word Op = 0;
    FarPtr Key;
    Byte KeyNumber = 0;
    FarPtr StatusWord;
    Word Interface = InterfaceId;

    static ParameterBlock Read(const Machine& machine, FarPtr address);
    void Write(Machine& machine, FarPtr address) const;
};

inline constexpr Word VariableLengthFile = 0x0001;

inline constexpr Word DuplicatesAllowed = 0x0001;
inline constexpr Word SegmentFollows = 0x0010; // the next segment belongs to the same key
inline constexpr Word HasExtendedType = 0x0100;

struct KeySegment {
    Word Position = 1; // in the record, from 1
    Word Length = 0;
    Word Flags = 0;
    Byte ExtendedType = 0;
    Byte NullValue = 0;
};

// The data of Create and Stat: 16 bytes, and 16 more for each segment.
struct FileDescription {
    Word RecordLength = 0; // of the fixed part, when records vary in length
    Word PageSize = 0;
    Word Flags = 0;
    Word Preallocation = 0;
    std::vector<KeySegment> Segments;

    // Empty when the bytes end too early.
    static std::optional<FileDescription> Decode(std::string_view bytes);
    std::string Encode() const;

    // The length of each key.
    std::vector<int> KeyLengths() const;
};

} // namespace pc::records
