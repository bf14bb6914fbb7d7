// A file of the record manager, as far as the report tables need one: create, open, insert, close.
#pragma once

#include "platform/pc/record_manager/protocol.h"
#include "somniva/report/tables/btrieve_errors.h"

#include <optional>
#include <string>
#include <string_view>

namespace somniva {

// Every operation answers whether it succeeded, and repeats itself while the handler asks for it.
class TBtrieveFile {
public:
    // Without a handler each operation is tried once and nothing is reported.
    explicit TBtrieveFile(std::string name, std::optional<TBtrieveErrorHandler> handler = {});
    TBtrieveFile(const TBtrieveFile&) = delete;
    TBtrieveFile& operator=(const TBtrieveFile&) = delete;
    ~TBtrieveFile() { Close(); }

    // For Create. A file has at most 24 segments; further ones are ignored.
    void AddKeySegment(const pc::records::KeySegment& segment);
    bool Create(pc::Word fileFlags, pc::Word recordLength, pc::Word pageSize,
                pc::Word preallocation = 0, pc::Word mode = 0);

    bool Open(std::string_view owner = {}, pc::Word mode = 0);
    bool Insert(std::string_view record);
    bool Close();

    bool IsOpen() const { return Opened; }
    // Of the last operation.
    int Status() const { return LastStatus; }
    // After Open, what the file says about itself.
    const pc::records::FileDescription& Description() const { return File; }

private:
    bool Stat();
    // What the record manager sends back is left in `data`.
    bool Perform(pc::Word op, std::string& data, std::string key, pc::Word keyNumber = 0);
    bool HandleStatus(pc::Word op);

    std::string FileName;
    std::optional<TBtrieveErrorHandler> Handler;
    pc::records::FileDescription File;
    std::string PositionBlock; // the record manager's handle of the open file
    int LastStatus = 0;
    bool Opened = false;
};

} // namespace somniva
