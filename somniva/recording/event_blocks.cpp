/*
 * Keeps one scoring in memory and edits, searches, loads and stores it. A stage block is a text
 * with one character for each epoch, so a time becomes an index by division; an item block is a
 * sorted list with binary search. Both have a cursor that SetRange starts and Next moves on. Edits
 * of the contents set the modified flag, which tells a block's owner to store it, while Load
 * leaves the flag alone.
 */
#include "somniva/recording/event_blocks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace somniva {
namespace {

constexpr int LeastLoadedHours = 24;
constexpr int MostHours = 0xFFFF;

int HoursFor(std::size_t epochs)
{
    // Rounds up: one epoch more than 24 hours makes 25 hours.
    const int hours = static_cast<int>((epochs + EpochsPerHour - 1) / EpochsPerHour);
    return std::max(hours, LeastLoadedHours);
}

// Ten stored bytes can spell infinity or no number at all, and those have no place in time order.
template <class Item>
bool IsSound(const Item& item)
{
    if constexpr (requires { item.Duration(); })
        return std::isfinite(item.Time()) && std::isfinite(item.Duration());
    return true;
}

template <std::derived_from<TTimedItem> Item>
Item Shifted(Item item, int seconds)
{
    // The sum is formed in Extended, where it cannot overflow as an integer sum could.
    item.StartSeconds = Trunc(Extended(item.StartSeconds) + seconds);
    return item;
}

TAnnotationItem Shifted(const TAnnotationItem& item, int seconds)
{
    return {item.Time() + seconds, item.GetText()};
}

TMarkedPeriodItem Shifted(const TMarkedPeriodItem& item, int seconds)
{
    return {item.Time() + seconds, item.Duration()};
}

} // namespace

std::string ScorerOfLabel(std::string_view label)
{
    // Without a blank, find gives npos and the limit decides: "ABCDEFGHIJKL" becomes "ABCDEFGHIJ".
    return std::string(label.substr(0, std::min<std::size_t>(label.find(' '), 10)));
}

TStageBlock::TStageBlock() : TStageBlock("") {}

TStageBlock::TStageBlock(std::string_view firstStages) : TEventBlock(ekStages), stages(firstStages)
{
    SetHours(HoursFor(stages.size()));
}

void TStageBlock::SetHours(int hours)
{
    const std::size_t epochs = std::clamp(hours, 0, MostHours) * EpochsPerHour;
    // Adding or dropping epochs that are not scored is no reason to write the file.
    if (stages.find_first_not_of(NotScored, epochs) != stages.npos)
        MarkModified();
    stages.resize(epochs, NotScored);
}

TSleepStage TStageBlock::StageOf(int epoch) const
{
    return epoch >= 0 && epoch < EpochCount() ? stages[epoch] : NotScored;
}

// End is not part of the result: from 2.5 epochs to 4 epochs gives 2 and 5, which means epochs 2,
// 3 and 4. The result is empty for a reversed range, one that ends before 0 and one past the last
// epoch, where First is clamped to End.
TStageBlock::Epochs TStageBlock::EpochsOf(Extended from, Extended to) const
{
    if (!(from <= to && to >= 0))
        return {};
    const int end = std::min(Trunc(to / EpochSeconds), EpochCount() - 1) + 1;
    return {std::clamp(Trunc(from / EpochSeconds), 0, end), end};
}

std::vector<TStageItem> TStageBlock::InRange(Extended from, Extended to) const
{
    const auto [first, end] = EpochsOf(from, to);
    std::vector<TStageItem> epochs;
    epochs.reserve(end - first);
    for (int epoch = first; epoch < end; ++epoch)
        epochs.emplace_back(epoch * EpochSeconds, stages[epoch]);
    return epochs;
}

bool TStageBlock::Insert(const TStageItem& item)
{
    if (item.Epoch < 0 || item.Epoch >= EpochCount())
        return false;
    stages[item.Epoch] = item.Stage;
    MarkModified();
    return true;
}

bool TStageBlock::Delete(const TStageItem& item)
{
    TStageItem blank = item;
    blank.Stage = NotScored;
    return Insert(blank);
}

const TStageItem* TStageBlock::SetRange(Extended from, Extended to)
{
    ahead = EpochsOf(from, to);
    return Next();
}

// Each call reuses `current`, so the item from the call before is overwritten. The stage is looked
// up only now, so changes made during the walk are seen.
const TStageItem* TStageBlock::Next()
{
    if (ahead.First >= ahead.End)
        return nullptr;
    current.Epoch = ahead.First++;
    current.Stage = StageOf(current.Epoch);
    return &current;
}

int TStageBlock::CountInRange(Extended from, Extended to) const
{
    const auto [first, end] = EpochsOf(from, to);
    return end - first;
}

void TStageBlock::Clear()
{
    std::ranges::fill(stages, NotScored);
    MarkModified();
}

// Epochs that are not scored are copied too and blank the stages they land on. Insert drops an
// epoch that is shifted to before 0.
void TStageBlock::InsertRange(const TEventBlock& source, Extended from, Extended to, int shift)
{
    const auto* other = source.As<TStageBlock>();
    if (!other)
        return;
    for (TStageItem item : other->InRange(from, to)) {
        // A shift of 1.4 epochs moves the stages by one epoch, a shift of 1.6 by two.
        item.Epoch += Round(Extended(shift) / EpochSeconds);
        // A night of more than 24 hours must not lose its end.
        if (item.Epoch >= EpochCount() && item.Stage != NotScored)
            SetHours(HoursFor(item.Epoch + 1));
        Insert(item);
    }
}

bool TStageBlock::Load(dos::Stream& data)
{
    if (data.Size() > MostHours * EpochsPerHour)
        return false;
    // What was enlarged for a long recording stays so.
    const int hours = std::max(Hours(), HoursFor(data.Size()));
    stages = data.ReadText(data.Size());
    // Fills the rest with NotScored. No stage is dropped, so this does not mark the block as
    // modified.
    SetHours(hours);
    return data.Ok();
}

void TStageBlock::Store(dos::Stream& data) const
{
    data.WriteText(stages);
}

template <class Item, TEventKind Kind>
TItemBlock<Item, Kind>::TItemBlock(std::initializer_list<Item> initial) : TEventBlock(Kind)
{
    for (const Item& item : initial)
        Insert(item);
    // Insert has marked the block, but its first contents are no change.
    MarkSaved();
}

template <class Item, TEventKind Kind>
std::span<const Item> TItemBlock<Item, Kind>::InRange(Extended from, Extended to) const
{
    if (!(from <= to))
        return {};
    return {std::ranges::lower_bound(items, from, {}, &Item::Time),
            std::ranges::upper_bound(items, to, {}, &Item::Time)};
}

template <class Item, TEventKind Kind>
bool TItemBlock<Item, Kind>::Insert(const Item& item)
{
    // Load stops at the first terminator, so an item that looks like one would cut off those after
    // it.
    if (item.IsTerminator() || !IsSound(item))
        return false;
    const auto place = std::ranges::lower_bound(items, item.Time(), {}, &Item::Time);
    if (place != items.end() && place->Time() == item.Time())
        return false;
    items.insert(place, item);
    MarkModified();
    return true;
}

template <class Item, TEventKind Kind>
void TItemBlock<Item, Kind>::Delete(const Item& item)
{
    // The time is copied because `item` may lie in this very list, whose elements move during the
    // erasing.
    DeleteIf([time = item.Time()](const Item& other) { return other.Time() == time; });
}

template <class Item, TEventKind Kind>
int TItemBlock<Item, Kind>::DeleteIf(const std::function<bool(const Item&)>& unwanted)
{
    const int count = static_cast<int>(std::erase_if(items, unwanted));
    if (count > 0)
        MarkModified();
    return count;
}

template <class Item, TEventKind Kind>
const Item* TItemBlock<Item, Kind>::SetRange(Extended from, Extended to)
{
    rangeStart = from;
    rangeEnd = to;
    return Next();
}

// The cursor is a time and not an index, so the item just returned may be deleted. With items at
// 10, 20 and 30 and the range 0..25, the first call returns 10 and moves rangeStart to 20, the
// second returns 20 and moves it to infinity, and the third returns null.
template <class Item, TEventKind Kind>
const Item* TItemBlock<Item, Kind>::Next()
{
    constexpr Extended Never = std::numeric_limits<Extended>::infinity();
    const auto ahead = InRange(rangeStart, rangeEnd);
    rangeStart = ahead.size() > 1 ? ahead[1].Time() : Never;
    return ahead.empty() ? nullptr : &ahead.front();
}

template <class Item, TEventKind Kind>
int TItemBlock<Item, Kind>::CountInRange(Extended from, Extended to) const
{
    return static_cast<int>(InRange(from, to).size());
}

template <class Item, TEventKind Kind>
void TItemBlock<Item, Kind>::Clear()
{
    items.clear();
    MarkModified();
}

template <class Item, TEventKind Kind>
void TItemBlock<Item, Kind>::InsertRange(const TEventBlock& source, Extended from, Extended to,
                                         int shift)
{
    if (const auto* other = source.As<TItemBlock>()) {
        // An item whose shifted time is already taken is left out, so what the block holds wins.
        for (const Item& item : other->InRange(from, to))
            Insert(Shifted(item, shift));
    }
}

template <class Item, TEventKind Kind>
std::int64_t TItemBlock<Item, Kind>::DataSize() const
{
    // A default item is the terminator, which Store adds even to an empty block.
    std::int64_t size = Item().DiskSize();
    for (const Item& item : items)
        size += item.DiskSize();
    return size;
}

template <class Item, TEventKind Kind>
bool TItemBlock<Item, Kind>::Load(dos::Stream& data)
{
    // Collected apart, so that damaged data leave the block as it was.
    std::vector<Item> loaded;
    for (Item item;; loaded.push_back(item)) {
        item.Load(data);
        if (!data.Ok() || !IsSound(item))
            return false;
        if (item.IsTerminator())
            break;
    }
    // The stable sort keeps the file's order among equal times, so the first of them is the one
    // that stays.
    std::ranges::stable_sort(loaded, {}, &Item::Time);
    loaded.erase(std::ranges::unique(loaded, {}, &Item::Time).begin(), loaded.end());
    items = std::move(loaded);
    return true;
}

template <class Item, TEventKind Kind>
void TItemBlock<Item, Kind>::Store(dos::Stream& data) const
{
    for (const Item& item : items)
        item.Store(data);
    Item().Store(data);
}

// The member bodies are only here, so a block of another item type needs a line here and one in
// the header.
template class TItemBlock<TApneaItem, ekApneas>;
template class TItemBlock<TLimbMovementItem, ekLimbMovements>;
template class TItemBlock<TAnnotationItem, ekAnnotations>;
template class TItemBlock<TMarkedPeriodItem, ekMarkedPeriods>;

} // namespace somniva
