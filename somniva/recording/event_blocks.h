// One scoring in memory: a stage for each epoch, or a list of items in time order.
//
// A range is from..to with both ends included. It holds the items that start in it, or the epochs,
// scored or not, from the one that holds `from` to the one that holds `to`.
#pragma once

#include "somniva/recording/event_items.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace somniva {

// The first word of an event's label, at most 10 characters of it.
std::string ScorerOfLabel(std::string_view label);

class TEventBlock {
public:
    virtual ~TEventBlock() = default;

    TEventKind GetTypeCode() const { return typeCode; }
    // The label of the block's event, with its trailing blanks.
    const std::string& GetName() const { return name; }
    void SetName(std::string label) { name = std::move(label); }
    // Changed since the event file last saved it.
    bool Modified() const { return modified; }
    void MarkSaved() { modified = false; }

    // Null when the block is of another type.
    template <class Block>
    Block* As()
    {
        return dynamic_cast<Block*>(this);
    }
    template <class Block>
    const Block* As() const
    {
        return dynamic_cast<const Block*>(this);
    }

    virtual int CountInRange(Extended from, Extended to) const = 0;
    virtual void Clear() = 0;
    // Inserts what `source`, a block of the same type, holds in the range, `shift` seconds later.
    // A stage goes to the nearest epoch.
    virtual void InsertRange(const TEventBlock& source, Extended from, Extended to, int shift) = 0;

    virtual std::int64_t DataSize() const = 0;
    // Takes its contents from a stream that holds one event's data part and nothing else. False
    // when that is damaged.
    [[nodiscard]] virtual bool Load(dos::Stream& data) = 0;
    virtual void Store(dos::Stream& data) const = 0;

protected:
    explicit TEventBlock(TEventKind kind) : typeCode(kind) {}
    void MarkModified() { modified = true; }

private:
    TEventKind typeCode;
    std::string name;
    bool modified = false;
};

class TStageBlock : public TEventBlock {
public:
    // 24 hours that are not scored.
    TStageBlock();
    // Begins with these stages and covers at least 24 hours.
    explicit TStageBlock(std::string_view firstStages);

    int Hours() const { return EpochCount() / EpochsPerHour; }
    // The epochs that are still covered keep their stages.
    void SetHours(int hours);
    int EpochCount() const { return static_cast<int>(stages.size()); }
    std::string_view Stages() const { return stages; }
    // NotScored outside the block.
    TSleepStage StageOf(int epoch) const;
    std::vector<TStageItem> InRange(Extended from, Extended to) const;

    // Both are false for an epoch outside the block.
    bool Insert(const TStageItem& item);
    bool Delete(const TStageItem& item);

    // The block's one cursor: null at the end of the range.
    const TStageItem* SetRange(Extended from, Extended to);
    const TStageItem* Next();

    int CountInRange(Extended from, Extended to) const override;
    void Clear() override;
    void InsertRange(const TEventBlock& source, Extended from, Extended to, int shift) override;
    std::int64_t DataSize() const override { return EpochCount(); }
    [[nodiscard]] bool Load(dos::Stream& data) override;
    void Store(dos::Stream& data) const override;

private:
    struct Epochs {
        int First = 0, End = 0;
    };
    Epochs EpochsOf(Extended from, Extended to) const;

    std::string stages;
    Epochs ahead;
    TStageItem current{0, NotScored};
};

// No two items have the same time. Spans and pointers last until the block changes.
template <class TItem, TEventKind Kind>
class TItemBlock : public TEventBlock {
public:
    using Item = TItem;

    TItemBlock(std::initializer_list<Item> initial = {});

    std::span<const Item> Items() const { return items; }
    std::span<const Item> InRange(Extended from, Extended to) const;

    // False, and not added, when its time is taken or it would read back as the terminator.
    bool Insert(const Item& item);
    // Removes the item that has this one's time.
    void Delete(const Item& item);
    // The answer is how many were removed.
    int DeleteIf(const std::function<bool(const Item&)>& unwanted);

    // The block's one cursor: null at the end of the range. Items may be deleted on the way.
    const Item* SetRange(Extended from, Extended to);
    const Item* Next();

    int CountInRange(Extended from, Extended to) const override;
    void Clear() override;
    void InsertRange(const TEventBlock& source, Extended from, Extended to, int shift) override;
    std::int64_t DataSize() const override;
    [[nodiscard]] bool Load(dos::Stream& data) override;
    void Store(dos::Stream& data) const override;

private:
    std::vector<Item> items;
    Extended rangeStart = 0, rangeEnd = -1; // what the cursor has still to visit
};

using TApneaBlock = TItemBlock<TApneaItem, ekApneas>;
using TLimbMovementBlock = TItemBlock<TLimbMovementItem, ekLimbMovements>;
using TAnnotationBlock = TItemBlock<TAnnotationItem, ekAnnotations>;
using TMarkedPeriodBlock = TItemBlock<TMarkedPeriodItem, ekMarkedPeriods>;

extern template class TItemBlock<TApneaItem, ekApneas>;
extern template class TItemBlock<TLimbMovementItem, ekLimbMovements>;
extern template class TItemBlock<TAnnotationItem, ekAnnotations>;
extern template class TItemBlock<TMarkedPeriodItem, ekMarkedPeriods>;

} // namespace somniva
