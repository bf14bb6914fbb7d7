/*
 * Exercises the in-memory scoring blocks and the registry that creates them, without an event
 * file. Items go in through an initializer list or Insert, come back through Items, InRange or the
 * SetRange and Next cursor, and pass through a memory stream to show what storage keeps. List
 * blocks hold items sorted by rounded time, while a stage block holds one character for each
 * 30-second epoch. Modified has to stay unset after calls that change no scoring.
 */
#include "somniva/recording/event_blocks.h"

#include "somniva/recording/block_registry.h"

#include <gmock/gmock.h>

#include <cmath>

namespace somniva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<double> Times(const auto& items)
{
    std::vector<double> times;
    for (const auto& item : items)
        times.push_back(static_cast<double>(item.Time()));
    return times;
}

// Loads the stored bytes into a fresh block, so callers see only what survives storage. DataSize
// must announce exactly the bytes that Store writes.
template <class Block>
Block Reloaded(const Block& block)
{
    dos::MemoryStream data;
    block.Store(data);
    EXPECT_EQ(data.Size(), block.DataSize());
    data.Seek(0);
    Block copy;
    EXPECT_TRUE(copy.Load(data));
    return copy;
}

TEST(TimedItems, AreRoundedToWhatCanBeStored)
{
    // Halves go to the even neighbour: 0.125 s is 12.5 hundredths and gives 12, 0.375 s is 37.5
    // and gives 38. Durations stop at 65535, so 700 s and 655.36 s end up equal, and a negative
    // start becomes 0.
    const struct {
        double Start, Duration;
        int Hundredths, DurationHundredths;
    } cases[] = {
        {12.347, 0.5, 1235, 50}, {-3, 10, 0, 1000},    {0.125, 0.375, 12, 38},
        {12.999, 1, 1300, 100},  {1, 700, 100, 65535}, {1, 655.36, 100, 65535},
    };
    for (const auto& c : cases) {
        const TApneaItem item(c.Start, c.Duration, akMixed);
        EXPECT_EQ(item.Hundredths(), c.Hundredths) << c.Start;
        EXPECT_EQ(item.DurationHundredths, c.DurationHundredths) << c.Duration;
    }
}

TEST(ItemBlocks, KeepOneItemForEachTimeInOrder)
{
    TApneaBlock block = {{30.5, 10, akCentral}, {13, 10, akCentral}, {20.25, 10, akCentral}};
    EXPECT_FALSE(block.Insert({12.999, 15, akMixed}));
    EXPECT_FALSE(block.Modified());
    EXPECT_THAT(Times(block.Items()), ElementsAre(13, 20.25, 30.5));
    EXPECT_THAT(Times(block.InRange(13.01, 30.5)), ElementsAre(20.25, 30.5));
    EXPECT_THAT(Times(block.InRange(31, 10)), IsEmpty());

    EXPECT_EQ(block.DeleteIf([](const TApneaItem& item) { return item.Time() < 21; }), 2);
    EXPECT_TRUE(block.Modified());
}

TEST(ItemBlocks, TheCursorSurvivesDeletions)
{
    TAnnotationBlock block = {{10, "a"}, {20, "b"}, {30, "c"}, {40, "d"}};
    std::string visited;
    // Deleting the item under the cursor must not make Next skip one: after 20 goes, 30 is still
    // visited, and 40 lies outside the range.
    for (const auto* item = block.SetRange(15, 30); item; item = block.Next()) {
        visited += item->GetText();
        block.Delete(*item);
    }
    EXPECT_EQ(visited, "bc");
    EXPECT_FALSE(block.Next());
    EXPECT_THAT(Times(block.Items()), ElementsAre(10, 40));
}

TEST(ItemBlocks, NothingIsStoredThatWouldHideTheRestOfTheList)
{
    const TAnnotationBlock notes = {{-5, "early"}, {7.5, std::string(300, 'x')}};
    EXPECT_THAT(Times(Reloaded(notes).Items()), ElementsAre(0, 8));
    EXPECT_EQ(Reloaded(notes).Items()[1].GetText().size(), 255u);

    // A limb movement whose duration rounds to 0 would read as the end of the list, so 0.004 s and
    // -1 s are left out.
    const TLimbMovementBlock moves = {{1, 0.004, lkLeft}, {2, -1, lkLeft}, {3, 1, lkLeft}};
    EXPECT_THAT(Times(Reloaded(moves).Items()), ElementsAre(3));

    const TMarkedPeriodBlock periods = {{0, 0}, {NAN, 1}, {4, INFINITY}, {5, 0}};
    EXPECT_THAT(Times(Reloaded(periods).Items()), ElementsAre(5));
}

TEST(ItemBlocks, AForeignListIsSortedAndEndsAtItsFirstEmptyItem)
{
    dos::MemoryStream data;
    // Of the two items at 4 the first one read wins. The item at 6 has no duration and ends the
    // list, so 7 is not reached.
    for (const TLimbMovementItem& item : {TLimbMovementItem{9, 1, lkLeft},
                                          {4, 1, lkBoth},
                                          {4, 2, lkRight},
                                          {6, 0, lkArousal},
                                          {7, 1, lkLeft}})
        item.Store(data);
    data.Seek(0);
    TLimbMovementBlock block;
    ASSERT_TRUE(block.Load(data));
    EXPECT_THAT(Times(block.Items()), ElementsAre(4, 9));
    EXPECT_EQ(block.Items()[0].Kind, lkBoth);
}

TEST(StageBlocks, RangesHoldEveryEpochThatTheyTouch)
{
    TStageBlock block("W12R");
    // A range includes its upper end: 90 to 120 covers epoch 3, the 'R', and touches epoch 4,
    // which is still blank.
    const struct {
        double From, To;
        std::string Stages;
    } cases[] = {{45, 100, "12R"}, {90, 120, "R "},    {100, 95, ""},   {-45, 0, "W"},
                 {-9, -1, ""},     {86399, 1e12, " "}, {86400, 9e4, ""}};
    for (const auto& c : cases) {
        std::string byRange, byCursor;
        for (const TStageItem& item : block.InRange(c.From, c.To))
            byRange += item.Stage;
        for (const auto* item = block.SetRange(c.From, c.To); item; item = block.Next())
            byCursor += item->Stage;
        EXPECT_EQ(byRange, c.Stages) << c.From;
        EXPECT_EQ(byCursor, c.Stages) << c.From;
        EXPECT_EQ(block.CountInRange(c.From, c.To), std::ssize(c.Stages)) << c.From;
    }
}

TEST(StageBlocks, CoverADayUnlessTheyAreMadeLonger)
{
    TStageBlock block;
    EXPECT_FALSE(block.Insert({86400, '2'}));
    EXPECT_FALSE(block.Delete({86400, '2'}));
    block.SetHours(30);
    EXPECT_FALSE(block.Modified());
    EXPECT_TRUE(block.Insert({86399, '1'}));
    EXPECT_TRUE(block.Insert({86400, '2'}));
    EXPECT_EQ(Reloaded(block).Hours(), 30);

    TStageBlock imported("WW");
    // The copy starts at epoch 1, so the first 'W' stays, a blank overwrites the second, and the
    // one-day block grows to take epoch 2880.
    imported.InsertRange(block, 30, 108000, 0);
    EXPECT_EQ(imported.Stages().substr(0, 2), "W ");
    EXPECT_EQ(imported.Stages().substr(2879, 3), "12 ");
}

TEST(BlockRegistry, OnlyUserCodesCanBeAdded)
{
    TBlockRegistry registry;
    const auto make = [] { return std::make_unique<TApneaBlock>(); };
    for (const std::uint16_t code : {0, 3, 6, 0x7FFF})
        EXPECT_FALSE(registry.RegisterBlockType(code, make)) << code;
    EXPECT_FALSE(registry.CreateBlockByType(6));
    EXPECT_TRUE(registry.RegisterBlockType(0x8000, make));
    EXPECT_TRUE(registry.CreateBlockByType(0x8000));
}

} // namespace
} // namespace somniva
