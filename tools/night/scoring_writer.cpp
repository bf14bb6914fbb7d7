/*
 * Turns a list of scorings into one event file image, built in memory and then written by a single
 * file replacement, whose success is the result.
 */
#include "tools/night/scoring_writer.h"

#include "platform/dos/file_replacement.h"
#include "somniva/recording/event_image.h"

namespace night {

using namespace somniva;

bool WriteScorings(const std::string& path, const Recording& recording,
                   const std::vector<Scoring>& scorings, std::string_view description)
{
    const std::int32_t seconds = Round(recording.Records * recording.RecordSeconds);
    // A copy of the start, moved on by the recording's length, serves as the change time of each
    // event.
    TDateTime end = recording.Start;
    end.AddSeconds(seconds);

    TEventImage image = {.Header = TEventFileHeader::For(recording.PatientId, description,
                                                         recording.Start, seconds)};
    for (const Scoring& scoring : scorings) {
        const auto store = [&](const TEventBlock& block) {
            return TStoredEvent::Of(block, scoring.Label, end);
        };
        image.Events.push_back(std::visit(store, scoring.Block));
    }
    return dos::ReplaceFile(path, image.Encode()) == dos::Error::None;
}

} // namespace night
