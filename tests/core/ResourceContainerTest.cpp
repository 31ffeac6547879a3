/*
 * Checks a container of item stacks: adding under a stack limit, removing, moving between
 * containers, arranging, comparing, copying and the binary save form. Make builds a container from
 * a plain list of slots and Layout turns the result back into one, so each case compares whole
 * layouts. An entry can be absent, null or a stack of zero, and many cases exist to tell these
 * three apart. Operations that look limits up need a ResourceLoader, which ContainerTest holds;
 * the others receive the limit as an argument or need none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ResourceLoader.h"
#include "engine/platform/Random.h"

using velmora::ResourceContainer;
using velmora::ResourceLoader;
using Slot = std::pair<std::string, int>;  // {"", -1} stands for an empty slot

namespace {

const Slot kEmpty{"", -1};

// The slots are put straight into the list, bypassing Add. That allows states Add would not
// produce, such as zero stacks or a list longer than the capacity.
ResourceContainer Make(int capacity, const std::vector<Slot>& slots) {
    ResourceContainer c(capacity);
    for (const Slot& s : slots) {
        if (s.second < 0) {
            c.currentItems.push_back(nullptr);
        } else {
            c.currentItems.push_back(std::make_unique<ResourceContainer::StoredItem>(s.first, s.second));
        }
    }
    return c;
}

// Null entries come out as the empty marker while a zero stack keeps its key, so the two stay
// distinguishable in comparisons.
std::vector<Slot> Layout(const ResourceContainer& c) {
    std::vector<Slot> out;
    for (const auto& s : c.getRawItems()) out.push_back(s ? Slot{s->key, s->amount} : kEmpty);
    return out;
}

// A small catalogue so the operations that look stack limits up have one.
class ContainerTest : public ::testing::Test {
protected:
    // It lives as a fixture member so that a catalogue exists for the whole test. Wood stacks up
    // to 10, which the expected layouts below depend on.
    ResourceLoader catalogue{{{"res_wood", "wood", 10, 7, ""}, {"res_stone", "stone", 5, 8, ""}}};
};

}  // namespace

// Add works in three passes: matching stacks, then empty entries, then new entries up to the
// capacity. The record holds the amount left over and the first slot touched, or -1 if there was
// none.
TEST(ResourceContainerAddTest, PassesFillStacksThenEmptySlotsThenAppend) {
    struct Case {
        const char* name;
        int capacity;
        std::vector<Slot> before;
        int amount, limit;
        std::vector<Slot> after;
        ResourceContainer::AddRecord record;
    };
    // In the second case the stack of 8 in slot 1 takes 2 and the remaining 3 go to the empty slot
    // 0. The record says 1, the slot filled first, not the lowest index used.
    const std::vector<Case> cases = {
        {"two full stacks and a rest", 2, {}, 25, 10, {{"res_wood", 10}, {"res_wood", 10}}, {5, 0}},
        {"top-up comes first", 4, {kEmpty, {"res_wood", 8}}, 5, 10, {{"res_wood", 3}, {"res_wood", 10}}, {0, 1}},
        {"empty entry before append", 3, {{"res_stone", 2}, kEmpty}, 15, 10,
         {{"res_stone", 2}, {"res_wood", 10}, {"res_wood", 5}}, {0, 1}},
        {"other keys are never mixed in", 1, {{"res_stone", 2}}, 3, 10, {{"res_stone", 2}}, {3, -1}},
        {"a zero stack of another key stays", 2, {{"res_stone", 0}}, 3, 10, {{"res_stone", 0}, {"res_wood", 3}}, {0, 1}},
        {"a zero stack of the key is topped up", 2, {{"res_wood", 0}}, 3, 10, {{"res_wood", 3}}, {0, 0}},
        {"full stacks are skipped", 2, {{"res_wood", 10}}, 4, 10, {{"res_wood", 10}, {"res_wood", 4}}, {0, 1}},
        {"nothing for a zero amount", 2, {}, 0, 10, {}, {0, -1}},
        {"negative amount reported back", 2, {}, -4, 10, {}, {-4, -1}},
        {"limit below one places nothing", 2, {}, 5, 0, {}, {5, -1}},
        {"no append past a lowered capacity", 1, {{"res_wood", 10}, {"res_stone", 1}}, 5, 10,
         {{"res_wood", 10}, {"res_stone", 1}}, {5, -1}},
    };
    for (const Case& c : cases) {
        ResourceContainer container = Make(c.capacity, c.before);
        int events = 0;
        container.onContainerChanged.AddListener([&events] { ++events; });
        const auto record = container.Add("res_wood", c.amount, c.limit);
        EXPECT_EQ(record, c.record) << c.name;
        EXPECT_EQ(Layout(container), c.after) << c.name;
        EXPECT_EQ(events, 1) << c.name;  // raised also when nothing was added
    }
}

// A failed amount query answers with minus the slots needed times the limit: 25 at a limit of 10
// needs three slots, giving -30, and 20 at a limit of 8 also needs three, giving -24.
TEST(ResourceContainerAddTest, FitTestRoundsSlotsHalfToEvenAndFallsBackToTopUp) {
    struct Case {
        const char* name;
        int capacity;
        std::vector<Slot> before;
        int amount, limit;
        bool fits;
        int amountAnswer;
    };
    // In the third case 21 needs three slots and just two are free. It still fits, because the
    // stack of 9 takes 1 and the two free slots take 20.
    const std::vector<Case> cases = {
        {"20 in two free slots", 2, {}, 20, 10, true, 20},
        {"25 needs three slots (2.999 rounds to 3)", 2, {}, 25, 10, false, -30},
        {"21 needs the partial stack", 3, {{"res_wood", 9}}, 21, 10, true, 21},
        {"21 without room", 2, {{"res_stone", 1}}, 21, 10, false, -30},
        {"20 under a limit of 8 needs three slots", 2, {}, 20, 8, false, -24},
        {"zero stack of another key counts as free", 1, {{"res_stone", 0}}, 5, 10, true, 5},
        {"limit below one never fits", 3, {}, 5, 0, false, 0},
    };
    for (const Case& c : cases) {
        const ResourceContainer container = Make(c.capacity, c.before);
        EXPECT_EQ(container.CanAddItem("res_wood", c.amount, c.limit), c.fits) << c.name;
        EXPECT_EQ(container.CanAddItemAmount("res_wood", c.amount, c.limit), c.amountAnswer) << c.name;
    }
}

TEST(ResourceContainerTest, QueriesSkipZeroStacksAndCountMissingSlotsAsFree) {
    // The list has four entries under a capacity of six, so two slots exist by capacity alone.
    const ResourceContainer c = Make(6, {{"res_wood", 3}, kEmpty, {"res_stone", 0}, {"res_wood", 4}});
    EXPECT_EQ(c.CountFreeSlots(), 4);  // empty, zero stack and two missing slots
    EXPECT_EQ(c.CountAmount("res_wood"), 7);
    EXPECT_FALSE(c.hasItem("res_stone"));
    EXPECT_TRUE(c.hasAmount("res_wood", 7));
    EXPECT_FALSE(c.hasAmount("res_wood", 8));
    EXPECT_EQ(c.ItemAmount(), 7);
    EXPECT_FALSE(c.IsEmpty());
    EXPECT_TRUE(Make(3, {{"res_stone", 0}, kEmpty}).IsEmpty());
    EXPECT_EQ(c.GetItemAt(1), nullptr);
    EXPECT_EQ(c.GetItemAt(4), nullptr);  // past the list
    EXPECT_EQ(c.GetItemAt(-1), nullptr);
    ASSERT_NE(c.GetItemAt(3), nullptr);
    EXPECT_EQ(c.GetItemAt(3), c.getRawItems()[3].get());  // the stack itself, not a copy
}

// A strict request that cannot be met in full changes nothing and raises no event. A loose one
// raises its event even when it took nothing, as the last case shows.
TEST(ResourceContainerTest, RemoveItemTakesInSlotOrderOrNothingWhenStrict) {
    struct Case {
        std::vector<Slot> before;
        int needed;
        bool strict;
        int taken;
        std::vector<Slot> after;
        int events;
    };
    // The first case takes 3 and 3, which empties slots 0 and 2, and then 1 of the 5 in slot 3.
    // Emptied slots stay in the list as null, so later indices do not move.
    const std::vector<Case> cases = {
        {{{"res_wood", 3}, {"res_stone", 1}, {"res_wood", 3}, {"res_wood", 5}}, 7, false, 7,
         {kEmpty, {"res_stone", 1}, kEmpty, {"res_wood", 4}}, 1},
        {{{"res_wood", 3}, {"res_wood", 2}}, 7, false, 5, {kEmpty, kEmpty}, 1},
        {{{"res_wood", 3}, {"res_wood", 2}}, 7, true, 0, {{"res_wood", 3}, {"res_wood", 2}}, 0},
        {{{"res_wood", 3}, {"res_wood", 2}}, 3, true, 3, {kEmpty, {"res_wood", 2}}, 1},
        {{{"res_stone", 3}}, 2, false, 0, {{"res_stone", 3}}, 1},
    };
    for (const Case& c : cases) {
        ResourceContainer container = Make(5, c.before);
        int events = 0;
        container.onContainerChanged.AddListener([&events] { ++events; });
        EXPECT_EQ(container.RemoveItem("res_wood", c.needed, c.strict), c.taken);
        EXPECT_EQ(Layout(container), c.after);
        EXPECT_EQ(events, c.events);
    }
}

TEST(ResourceContainerTest, RemoveAtAndNextStack) {
    ResourceContainer c = Make(4, {kEmpty, {"res_stone", 0}, {"res_wood", 5}, {"res_stone", 2}});
    int events = 0;
    c.onContainerChanged.AddListener([&events] { ++events; });
    EXPECT_EQ(c.RemoveAt(0, 1), std::nullopt);
    EXPECT_EQ(c.RemoveAt(1, 1), std::nullopt);  // a zero stack holds nothing
    EXPECT_EQ(c.RemoveAt(9, 1), std::nullopt);
    EXPECT_EQ(c.RemoveAt(-1, 1), std::nullopt);
    EXPECT_EQ(events, 0);

    EXPECT_EQ(c.RemoveAt(2, 2), ResourceContainer::StoredItem("res_wood", 2));
    // Asking for 10 yields the 3 that remain, and the slot then becomes null.
    EXPECT_EQ(c.RemoveAt(2, 10), ResourceContainer::StoredItem("res_wood", 3));
    EXPECT_EQ(c.GetItemAt(2), nullptr);
    EXPECT_EQ(c.RemoveNextItemFromStack(false), ResourceContainer::StoredItem("res_stone", 1));
    EXPECT_EQ(c.RemoveNextItemFromStack(true), ResourceContainer::StoredItem("res_stone", 1));
    EXPECT_EQ(c.RemoveNextItemFromStack(true), std::nullopt);
    // Each of the four successful removals raises one event; the failed ones raise none.
    EXPECT_EQ(events, 4);
}

TEST_F(ContainerTest, MovingBetweenContainers) {
    // MoveItems loses what the target cannot take.
    ResourceContainer source = Make(3, {{"res_wood", 8}, {"res_stone", 4}, {"res_wood", 6}});
    ResourceContainer small = Make(2, {{"res_wood", 5}});
    EXPECT_FALSE(small.CanMoveAllItemsFrom(source));
    // The target's 5 wood takes 8 and then 6 more, 19 in all, stored as 10 and 9. The 4 stone find
    // no slot, yet the source is emptied.
    source.MoveItems(small);
    EXPECT_TRUE(source.IsEmpty());
    EXPECT_EQ(Layout(small), (std::vector<Slot>{{"res_wood", 10}, {"res_wood", 9}}));

    // MoveItemsIfPossible keeps the rest where it was.
    ResourceContainer keep = Make(3, {{"res_wood", 8}, {"res_stone", 4}, {"res_wood", 6}});
    ResourceContainer target = Make(2, {{"res_wood", 5}});
    keep.MoveItemsIfPossible(target);
    EXPECT_EQ(Layout(target), (std::vector<Slot>{{"res_wood", 10}, {"res_wood", 9}}));
    // The wood has left but the stone stays in its own slot, with the freed slots null around it.
    EXPECT_EQ(Layout(keep), (std::vector<Slot>{kEmpty, {"res_stone", 4}, kEmpty}));

    ResourceContainer roomy(5);
    EXPECT_TRUE(roomy.CanMoveAllItemsFrom(keep));
    EXPECT_TRUE(roomy.IsEmpty());  // the test works on a copy

    ResourceContainer copy(4);
    // Copying leaves the source as it was, unlike the two moves above.
    keep.CopyItemsTo(copy);
    EXPECT_TRUE(ResourceContainer::AreEqual(copy, keep));
    EXPECT_EQ(keep.CountAmount("res_stone"), 4);
}

// Slot 0 grows from 4 to 7 with slot 3, then takes 3 of slot 4's 5 to reach 10, leaving 2 there.
// The stone merges into slot 2 as 1 + 3. The gap in slot 1 is not closed.
TEST_F(ContainerTest, AutoArrangeMergesTowardTheFrontOnly) {
    ResourceContainer c = Make(6, {{"res_wood", 4}, kEmpty, {"res_stone", 1}, {"res_wood", 3}, {"res_wood", 5}, {"res_stone", 3}});
    int events = 0;
    c.onContainerChanged.AddListener([&events] { ++events; });
    c.AutoArrange();
    EXPECT_EQ(Layout(c), (std::vector<Slot>{{"res_wood", 10}, kEmpty, {"res_stone", 4}, kEmpty, {"res_wood", 2}, kEmpty}));
    // The number of events is left open; listeners may count on at least one.
    EXPECT_GT(events, 0);
}

TEST(ResourceContainerTest, AreEqualIgnoresLayout) {
    // The 3 and 1 wood add up to the 4 in the other container, and the differing capacities of 4
    // and 2 do not count.
    const ResourceContainer a = Make(4, {{"res_wood", 3}, {"res_stone", 2}, {"res_wood", 1}});
    const ResourceContainer b = Make(2, {{"res_stone", 2}, {"res_wood", 4}});
    const ResourceContainer c = Make(2, {{"res_stone", 2}, {"res_wood", 4}, {"res_gem", 1}});
    EXPECT_TRUE(ResourceContainer::AreEqual(a, b));
    // The extra key is tested from both sides, since a check that walked just the left container's
    // keys would miss it here.
    EXPECT_FALSE(ResourceContainer::AreEqual(a, c));
    EXPECT_FALSE(ResourceContainer::AreEqual(c, a));
}

TEST(ResourceContainerTest, CopiesAreIndependentAndStartWithoutListeners) {
    ResourceContainer a = Make(3, {{"res_wood", 3}, kEmpty});
    a.onContainerChanged.AddListener([] {});
    ResourceContainer b(a);
    EXPECT_EQ(b.onContainerChanged.ListenerCount(), 0u);
    EXPECT_EQ(Layout(b), Layout(a));
    // A write through the copy's stack must not reach the original, so the stacks themselves have
    // to be duplicated and not shared.
    b.GetItemAt(0)->amount = 9;
    EXPECT_EQ(a.GetItemAt(0)->amount, 3);
}

TEST(ResourceContainerTest, RandomIndexOnlyPicksSlotsHoldingGoods) {
    // The fixed seed makes the draws repeatable, so the check that both filled slots turn up
    // cannot fail by chance from run to run.
    engine::Random::Seed(7);
    const ResourceContainer c = Make(5, {kEmpty, {"res_wood", 1}, {"res_stone", 0}, kEmpty, {"res_wood", 2}});
    bool saw1 = false, saw4 = false;
    for (int i = 0; i < 200; ++i) {
        const int index = c.GetRandomItemIndex();
        ASSERT_TRUE(index == 1 || index == 4) << index;
        saw1 |= index == 1;
        saw4 |= index == 4;
    }
    EXPECT_TRUE(saw1 && saw4);
    // With no slot holding goods there is nothing to pick, and -1 is the answer.
    EXPECT_EQ(Make(3, {{"res_stone", 0}}).GetRandomItemIndex(), -1);
}

TEST(ResourceContainerSaveTest, WritesEntriesBelowCapacityAndListLength) {
    const ResourceContainer c = Make(4, {{"ab", 3}, kEmpty, {"x", 0}});
    engine::BinaryWriter w;
    c.Save(w);
    const std::vector<uint8_t> expected = {
        4, 0, 0, 0,                   // capacity
        3, 0, 0, 0,                   // list length
        2, 'a', 'b', 3, 0, 0, 0,      // stack
        0, 0, 0, 0, 0,                // empty slot: "" and 0
        1, 'x', 0, 0, 0, 0,           // a zero stack keeps its key
    };
    EXPECT_EQ(w.Bytes(), expected);

    engine::BinaryReader r(w.Bytes());
    const ResourceContainer back(r, 17);
    // The reader has to consume exactly what was written, because whatever follows the container
    // in a stream starts at the next byte.
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(back.storageCapacity, 4);
    // The zero stack "x" returns as an empty slot although its key was saved, and a fourth empty
    // entry fills the list up to the capacity.
    EXPECT_EQ(Layout(back), (std::vector<Slot>{{"ab", 3}, kEmpty, kEmpty, kEmpty}));  // exactly capacity entries
}

TEST(ResourceContainerSaveTest, LoweredCapacityWritesOnlySlotsBelowIt) {
    const ResourceContainer c = Make(1, {{"a", 2}, {"b", 5}});
    engine::BinaryWriter w;
    c.Save(w);
    // The length field says 2 while one entry follows. A reader has to stop at the smaller of
    // capacity and length, or it would run past the end here.
    const std::vector<uint8_t> expected = {1, 0, 0, 0, 2, 0, 0, 0, 1, 'a', 2, 0, 0, 0};
    EXPECT_EQ(w.Bytes(), expected);
    engine::BinaryReader r(w.Bytes());
    EXPECT_EQ(Layout(ResourceContainer(r, 17)), (std::vector<Slot>{{"a", 2}}));
}

TEST(ResourceContainerSaveTest, BadBlocksFailCleanly) {
    const std::vector<std::vector<uint8_t>> bad = {
        {4, 0, 0, 0},                                        // length missing
        {4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F},                // list length far past the bytes left
        {4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},                // negative list length
        {2, 0, 0, 0, 1, 0, 0, 0, 9, 'a', 1, 0, 0, 0},        // key longer than the bytes left
        {2, 0, 0, 0, 2, 0, 0, 0, 1, 'a', 1, 0, 0, 0},        // second entry missing
    };
    for (const auto& bytes : bad) {
        engine::BinaryReader r(bytes);
        // Every broken block must end in a ReadError, not in a huge allocation or a partly filled
        // container.
        EXPECT_THROW(ResourceContainer(r, 17), engine::ReadError);
    }
    // A huge capacity with few entries reads without making a huge slot list.
    const std::vector<uint8_t> huge = {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0};
    engine::BinaryReader r(huge);
    ResourceContainer c(r, 17);
    EXPECT_EQ(c.storageCapacity, 0x7FFFFFFF);
    EXPECT_LE(c.getRawItems().size(), static_cast<size_t>(ResourceContainer::MAX_LOADED_EMPTY_SLOTS));
    // The shortened list does not limit use: the stated capacity still counts, and goods can be
    // added from slot 0.
    EXPECT_EQ(c.Add("res_wood", 5, 10).firstIndex, 0);
    // A capacity of 0 or less reads nothing more.
    const std::vector<uint8_t> none = {0, 0, 0, 0, 5, 0, 0, 0, 0xEE};
    engine::BinaryReader r2(none);
    EXPECT_TRUE(ResourceContainer(r2, 17).getRawItems().empty());
    // Eight of the nine bytes are consumed, so the length is read even though it is not used, and
    // the stream stands right after it.
    EXPECT_EQ(r2.Remaining(), 1u);
}

TEST(ResourceContainerSaveTest, SingleStackForm) {
    engine::BinaryWriter w;
    ResourceContainer::StoredItem("res_gem", 258).Save(w);
    // The key comes with its length of 7 in front. The amount 258 is 1 * 256 + 2, so its low byte
    // 2 precedes the 1 in the four-byte little-endian form.
    const std::vector<uint8_t> expected = {7, 'r', 'e', 's', '_', 'g', 'e', 'm', 2, 1, 0, 0};
    EXPECT_EQ(w.Bytes(), expected);
    engine::BinaryReader r(w.Bytes());
    EXPECT_EQ(ResourceContainer::StoredItem(r, 3), ResourceContainer::StoredItem("res_gem", 258));
}
