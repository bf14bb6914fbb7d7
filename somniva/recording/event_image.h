// The contents of an event file as a value, and the way from and to its bytes.
#pragma once

#include "somniva/recording/event_items.h"
#include "somniva/support/date_time.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace somniva {

inline constexpr std::string_view EventFileTag = "EVENT 00";
inline constexpr int EventFileHeaderBytes = 256;
inline constexpr int EventHeadBytes = 106;
inline constexpr int EventLabelWidth = 80;
inline constexpr int MaxEvents = 65535;

// A field that was read has exactly its width in the file; one that is written is padded or cut.
struct TEventFileHeader {
    static TEventFileHeader For(std::string_view patientId, std::string_view recordingId,
                                const TDateTime& start, std::int32_t seconds);

    // Empty when the texts are no date and time, or no length.
    std::optional<TDateTime> Start() const;
    std::optional<std::int32_t> Seconds() const;
    bool operator==(const TEventFileHeader&) const = default;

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
    TEventHead Head;
    std::string Data;
};

struct TEventImage {
    // Empty when the bytes do not begin with a sound header.
    static std::optional<TEventImage> Decode(std::string_view bytes);
    std::string Encode() const;

    TEventFileHeader Header;
    std::vector<TStoredEvent> Events;
    // Events then holds only those in front of the damage.
    bool Damaged = false;
};

} // namespace somniva
