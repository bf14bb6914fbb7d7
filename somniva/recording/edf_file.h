// A recording in the European Data Format, of which one data record at a time is kept in memory.
#pragma once

#include "platform/dos/stream.h"
#include "somniva/recording/edf_header.h"
#include "somniva/recording/header_file.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace somniva {

class TEdfFile : public THeaderFile {
public:
    // For reading only. Empty when the file is missing or is no recording that can be shown;
    // `complaint` gets a text only when it is a true EDF file beyond the program's limits.
    static std::unique_ptr<TEdfFile> Open(const std::string& name,
                                          std::string* complaint = nullptr);
    // True for a file that Open refuses only for a start date or time that is no date or time.
    static bool LacksOnlyAStart(const std::string& name);
    // A new file, never over an existing one. Its writer calls WriteHeader, then WriteItemHeader
    // for each signal, which completes the header, and then fills RecordBuffer and calls
    // WriteRecord for each record.
    static std::unique_ptr<TEdfFile> Create(const std::string& name, int signalCount);
    // Brings the header's number of records up to date when records were written.
    ~TEdfFile() override;

    const std::string& PatientId() const override { return header.PatientId; }
    const std::string& RecordingId() const override { return header.RecordingId; }
    int GetCount() const override { return static_cast<int>(signals.size()); }
    Extended TotalSeconds() const override;

    const TEdfMainHeader& Header() const { return header; }
    // Empty above GetCount; signal 0 has blank fields.
    std::optional<TEdfSignalHeader> ReadItemHeader(int signal) const;
    bool HeaderComplete() const { return !sampleOffsets.empty(); }
    int GetHeaderBytes() const { return (GetCount() + 1) * EdfHeaderBlockBytes; }
    // The whole records in the file, whatever the header claims.
    std::int32_t GetRecordCount() const { return recordCount; }
    // Above 0. Like ReadRecord and WriteRecord, fatal while the header is not complete.
    Extended GetRecordDuration() const;
    // Can be 0, and is for a signal that the file does not have.
    int SamplesPerRecord(int signal) const { return static_cast<int>(Samples(signal).size()); }

    // Records are numbered from 0; -1 reads nothing and succeeds. After a read error the samples
    // are zeros and there is no current record.
    [[nodiscard]] bool ReadRecord(std::int32_t record);
    // -1 when none.
    std::int32_t GetCurrentRecord() const { return currentRecord; }
    // One signal's part of the record in memory.
    std::span<const std::int16_t> Samples(int signal) const;
    std::span<std::int16_t> RecordBuffer() { return recordBuffer; }

    // Fills in the version, the header's size and the numbers of records and signals itself.
    [[nodiscard]] bool WriteHeader(TEdfMainHeader fields);
    [[nodiscard]] bool WriteItemHeader(int signal, const TEdfSignalHeader& fields);
    // GetRecordCount appends one.
    [[nodiscard]] bool WriteRecord(std::int32_t record);

private:
    TEdfFile(const std::string& name, std::unique_ptr<dos::Stream> file);

    TDateTime StatedStart() const override;
    bool ReadHeader();
    bool CheckFormat(std::string* complaint = nullptr);
    int RecordBytes() const { return 2 * static_cast<int>(recordBuffer.size()); }
    void RequireCompleteHeader() const;
    std::int64_t RecordOffset(std::int32_t record) const;
    bool StoreHeader(std::string_view bytes);

    std::unique_ptr<dos::Stream> stream;
    TEdfMainHeader header;
    std::vector<TEdfSignalHeader> signals;
    std::vector<int> sampleOffsets; // where each signal begins in a record, and where the last ends
    std::vector<std::int16_t> recordBuffer;
    Extended recordDuration = 0;
    std::int32_t recordCount = 0;
    std::int32_t currentRecord = -1;
    bool recordsWritten = false;
};

} // namespace somniva
