#pragma once
// Plugs the trade post and the sages' shop into the save loader: the record classes it makes for
// their building keys. Called once at start-up, before any save is read; calling it again
// changes nothing.
namespace velmora {

class TradeRecordRegistry {
public:
    static void Install();
};

}  // namespace velmora
