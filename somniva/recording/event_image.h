// The contents of an event file as a value, and the way from and to its bytes.
#pragma once

#include "somniva/recording/event_blocks.h"
#include "somniva/support/date_time.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace somniva {

inline constexpr int EventFileHeaderBytes = 256;
inline constexpr int EventHeadBytes = 106;
inline constexpr int MaxEvents = 65535;
inline constexpr int MaxEventFileBytes = 64 << 20;

// A field that was read has exactly its width in the file; one that is written is padded or cut.
struct TEventFileHeader {
    static TEventFileHeader For(std::string_view patientId, std::string_view recordingId,
                                const TDateTime& start, std::int32_t seconds);

    // Empty when the texts are no date and time, or no length.
    std::optional<TDateTime> Start() const;
    std::optional<std::int32_t> Seconds() const;

    std::string PatientId, RecordingId;
    std::string StartDateText = "  /  /    ";
    std::string StartTimeText = "  :  :  ";
    std::string LengthText;
    std::string Reserved = "Reserved for future use";
};

struct TEventHead {
    TEventKind Type = ekNone;
    std::int32_t Length = 0;        // of the whole event, this head included
    std::string DateText, TimeText; // of the last change
    std::string Label;              // with its trailing blanks
};

struct TStoredEvent {
    static TStoredEvent Of(const TEventBlock& block, std::string_view label,
                           const TDateTime& changed);

    // False when the data are no sound data part for that block.
    [[nodiscard]] bool LoadInto(TEventBlock& block) const;

    TEventHead Head;
    std::string Data;
};

struct TEventImage {
    // Both are empty when there is no event file's tag and count, Read also when the file cannot
    // be read or is larger than any real one.
    static std::optional<TEventImage> Read(const std::string& name);
    static std::optional<TEventImage> Decode(std::string_view bytes);
    std::string Encode() const;

    TEventFileHeader Header;
    std::vector<TStoredEvent> Events;
    // Events then holds only those in front of the damage.
    bool Damaged = false;
};

} // namespace somniva
