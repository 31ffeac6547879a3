// The light sketch crafting plans on must do exactly what the container does, and the container's
// merge, which skips most of its work now, must still merge exactly as the plain walk does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ContainerSketch.h"
#include "core/ResourceContainer.h"
#include "core/ResourceLoader.h"
#include "engine/platform/Random.h"

namespace velmora {
namespace {

// Keys of every length class the comparisons treat apart: short, word-sized and long.
const std::vector<std::string> KEYS = {"res_tea", "res_gem", "res_wood", "res_iron", "res_apple_juice",
                                       "res_iron_ingot", "res_something_very_long_1", "res_something_very_long_2", ""};

ResourceContainer RandomContainer() {
    ResourceContainer c(engine::Random::Range(0, 12));
    const int32_t slots = engine::Random::Range(0, 14);  // sometimes more slots than capacity
    for (int32_t i = 0; i < slots; ++i) {
        const int32_t roll = engine::Random::Range(0, 10);
        if (roll < 2) {
            c.currentItems.push_back(nullptr);
        } else {
            // Zero stacks and stacks over the limit only come from windows editing stacks, but they can.
            const int32_t amount = roll == 2 ? 0 : engine::Random::Range(1, 25);
            c.currentItems.push_back(std::make_unique<ResourceContainer::StoredItem>(
                KEYS[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(KEYS.size())))], amount));
        }
    }
    return c;
}

std::vector<std::pair<std::string, int32_t>> Layout(const ResourceContainer& c) {
    std::vector<std::pair<std::string, int32_t>> out;
    for (const auto& s : c.currentItems) out.emplace_back(s ? s->key : "<empty>", s ? s->amount : -1);
    return out;
}

std::vector<std::pair<std::string, int32_t>> Layout(const ContainerSketch& c) {
    std::vector<std::pair<std::string, int32_t>> out;
    for (const auto& s : c.Slots()) out.emplace_back(s.present ? std::string(s.Key()) : "<empty>", s.present ? s.amount : -1);
    return out;
}

TEST(ContainerSketchTest, EveryOperationMatchesTheContainer) {
    engine::Random::Seed(77);
    for (int round = 0; round < 2000; ++round) {
        // The sketch reads its keys from the container it was taken from, which must stay as it is.
        const ResourceContainer source = RandomContainer();
        ResourceContainer real(source);
        ContainerSketch sketch(source);
        ASSERT_EQ(Layout(sketch), Layout(real));
        for (int step = 0; step < 6; ++step) {
            const std::string& key = KEYS[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(KEYS.size())))];
            const int32_t amount = engine::Random::Range(-2, 40);
            switch (engine::Random::Range(0, 4)) {
                case 0:
                    ASSERT_EQ(sketch.CountAmount(key), real.CountAmount(key));
                    break;
                case 1: {
                    const bool strict = engine::Random::Range(0, 2) == 1;
                    ASSERT_EQ(sketch.RemoveItem(key, amount, strict), real.RemoveItem(key, amount, strict)) << round;
                    break;
                }
                default: {
                    const int32_t limit = engine::Random::Range(0, 30);
                    ASSERT_EQ(sketch.Add(key, amount, limit), real.Add(key, amount, limit)) << round;
                    break;
                }
            }
            ASSERT_EQ(Layout(sketch), Layout(real)) << "round " << round << " step " << step;
        }
    }
}

// The merge as it reads step by step, without any shortcut.
int PlainAutoArrange(ResourceContainer& c) {
    int events = 0;
    for (size_t i = 0; i < c.currentItems.size(); ++i) {
        ResourceContainer::StoredItem* front = c.currentItems[i].get();
        if (!front || front->key.empty()) continue;
        const int32_t limit = ResourceLoader::GetMaxStackSize(front->key);
        if (front->amount >= limit) continue;
        int64_t room = static_cast<int64_t>(limit) - front->amount;
        for (size_t j = i + 1; j < c.currentItems.size() && room > 0; ++j) {
            const ResourceContainer::StoredItem* later = c.currentItems[j].get();
            if (!later || later->key != front->key || later->amount <= 0) continue;
            const int32_t taken = std::min<int32_t>(static_cast<int32_t>(std::min<int64_t>(room, limit)), later->amount);
            c.currentItems[j]->amount -= taken;
            if (c.currentItems[j]->amount == 0) c.currentItems[j].reset();
            ++events;  // the removal
            ++events;  // the merge
            if (taken >= room) {
                front->amount = limit;
                break;
            }
            front->amount += taken;
            room -= taken;
        }
    }
    return events;
}

TEST(ContainerSketchTest, MergingMatchesThePlainWalkWithAndWithoutListeners) {
    std::vector<ResourceLoader::Resource> goods;
    for (size_t k = 0; k + 1 < KEYS.size(); ++k) goods.push_back({KEYS[k], KEYS[k], 3 + static_cast<int32_t>(k) * 2, 1, ""});
    ResourceLoader catalogue(goods);
    engine::Random::Seed(78);
    for (int round = 0; round < 3000; ++round) {
        ResourceContainer expected = RandomContainer();
        ResourceContainer quiet(expected);
        ResourceContainer watched(expected);
        int events = 0;
        watched.onContainerChanged.AddListener([&events] { ++events; });
        const int expectedEvents = PlainAutoArrange(expected);
        quiet.AutoArrange();
        watched.AutoArrange();
        ASSERT_EQ(Layout(quiet), Layout(expected)) << round;
        ASSERT_EQ(Layout(watched), Layout(expected)) << round;
        ASSERT_EQ(events, expectedEvents) << round;
    }
}

}  // namespace
}  // namespace velmora
