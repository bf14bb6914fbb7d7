/*
 * Builds labels that begin with a scorer's name and finds events by their labels. FirstEvent walks
 * the file's headers and leaves the test of the label to its caller. FindNamedEvent tries the
 * strictest reading of a text first and falls back to looser ones.
 */
#include "somniva/display/scoring/scorer_labels.h"

#include "somniva/support/texts.h"

namespace somniva {
namespace {

constexpr std::string_view AfterName = " using ";

// Events count from 1, which leaves 0 free for "none". An event whose header cannot be read is
// passed over.
template <typename Accept>
int FirstEvent(const TEventFile& file, TEventKind kind, Accept accept)
{
    for (int event = 1; event <= file.GetCount(); ++event) {
        const auto head = file.ReadItemHeader(event);
        if (head && head->Type == kind && accept(head->Label))
            return event;
    }
    return 0;
}

} // namespace

std::string ScorerLabel(std::string_view scorer)
{
    return std::string(scorer) + std::string(AfterName) + "SOMNIVA";
}

bool IsScorersLabel(std::string_view label, std::string_view scorer)
{
    const std::string name = UpperCase(Trim(scorer));
    // The added blank lets a label match that is nothing but the name, or that ends in "using".
    const std::string text = UpperCase(TrimLeft(label)) + " ";
    if (name.empty())
        return false;
    // A name can hold blanks. Only a label of another form has to be taken word by word.
    const std::size_t end = text.find(UpperCase(AfterName));
    // Before " using " the whole text must equal the name, so "Lab" does not match "Lab A using
    // SOMNIVA". It does match "Lab A", which has no such word.
    return end != text.npos ? TrimRight(text.substr(0, end)) == name : text.starts_with(name + " ");
}

int FindScorersEvent(const TEventFile& file, TEventKind kind, std::string_view scorer)
{
    return FirstEvent(file, kind, [&](auto& label) { return IsScorersLabel(label, scorer); });
}

int FindNamedEvent(const TEventFile& file, TEventKind kind, std::string_view text)
{
    if (text.empty())
        return 0;
    const std::string whole = TrimRight(text);
    if (const int event =
            FirstEvent(file, kind, [&](auto& label) { return TrimRight(label) == whole; }))
        return event;
    // A text of exactly this length may be a cut label, so its beginning is enough. In that case
    // it is not tried as a scorer's name.
    if (text.size() == CutLabelLength)
        return FirstEvent(file, kind, [&](auto& label) { return label.starts_with(text); });
    return FindScorersEvent(file, kind, text);
}

} // namespace somniva
