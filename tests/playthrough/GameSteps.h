#pragma once
// The pieces of play every road is made of, done with the player's hands only: starting the
// game, a new sandbox game, sailing to an island by clicking it and its route's pin, visiting,
// tapping a building on the island and a row of its panel, and the way back to sea. They read
// the model only to find their way (which island is nearest, where a building stands).
#include <cstdint>
#include <functional>
#include <string>

#include "tests/playthrough/Playthrough.h"

namespace velmora {
class IslandMapStruct;
class MapWindow;
}  // namespace velmora

namespace playthrough {

namespace sea {
velmora::MapWindow* Window();
bool Open();
// The island nearest the ship that passes the test, leaving out the one it lies at; -1 if none.
int32_t NearestIsland(const std::function<bool(const velmora::IslandMapStruct&)>& wanted);
// Clicks the island's icon (dragging the map to it first when it is off screen), confirms the
// route at its pin, sails there and visits: true once the island scene has the ship docked. A week
// that turns on the way is paid by `payTheWeek` (PayTheWeek when none is given).
bool SailAndVisit(Player& p, int32_t islandId, const std::function<bool(Player&)>& payTheWeek = {});
// Holds both shoulder keys (fast-forward) while the ship stands until the next week begins, and
// pays the bill when the week's summary asks: true back on the sea map.
bool FastForwardToTheNextWeek(Player& p);
// Once a week has turned: pays the bill when the week's summary asks, closes what is open; true
// back on the sea map.
bool PayTheWeek(Player& p);
}  // namespace sea

namespace island {
bool Open();
bool Docked();
// Index of the first building record with the key on the island the ship is at; -1 if none.
int32_t BuildingIndex(const std::string& key);
// Scrolls the island with the arrow keys until the building is on screen and taps it: true once
// its option panel shows.
bool TapBuilding(Player& p, int32_t index);
// A trade at the island's post: `sell` units of the hold's good `sellKey` go to the post and `buy`
// units of its good `buyKey` come out of its stock (either may be left empty). Once settled,
// `paid` holds the balance the exchange showed: positive when the player paid, negative when the
// post did.
struct Trade {
    std::string buyKey;
    int32_t buy = 0;
    std::string sellKey;
    int32_t sell = 0;
    int32_t paid = 0;
};
// Taps the post, opens its exchange by the trade row, presses the slots (one press a unit, after
// the press that selects a slot) and confirms: true once the exchange has closed and the hold
// holds the goods the trade moved.
bool TradeAtThePost(Player& p, Trade& trade);
// Taps the building, clicks the panel's row that reads the caption and accepts the quest offered:
// true once the session holds one quest more.
bool TakeQuest(Player& p, int32_t buildingIndex, const std::string& caption);
// Taps the building and clicks its "Complete: ..." row: true once the session holds one quest less.
bool HandInQuest(Player& p, int32_t buildingIndex);
// Waits for the character dialogue, reads it to the end and closes it by its button; the text read
// is kept in `text`. False when none showed.
bool ReadTheDialog(Player& p, std::string* text = nullptr);
// A label's text without its rich-text tags.
std::string PlainText(const std::string& rich);
// Closes the captain's tips that greet an arrival, as the player would.
void DismissTips(Player& p);
// Closes the building panel by its last row, and whatever window is open by Escape.
void CloseMenus(Player& p);
}  // namespace island

namespace steps {
// From the loading scene to the main menu, a key (or the pad's A) pressed at "press any button".
RoadStep StartTheGame(bool withThePad = false);
// Play, an empty slot, the sandbox on a sea of size x size with this starting gold (one of the
// setup's choices), fast-forward free or not, the upkeep at this multiple, and the game opening on
// its first island.
RoadStep NewSandboxGame(int32_t slot, int32_t size, int32_t gold, bool freeFastForward = false, int32_t upkeep = 1);
// The island's fuel depot tapped and the tank filled.
RoadStep RefuelAtTheDepot();
// The island scene left by the travel button for the sea.
RoadStep BackToSea();
// The pause menu's quit, which saves, back to the main menu.
RoadStep LeaveForTheMainMenu();
// Play, the slot, "continue" answered yes, and the game reopening on the scene it was left on.
RoadStep ContinueSlot(int32_t slot, const std::string& scene);
}  // namespace steps

}  // namespace playthrough
