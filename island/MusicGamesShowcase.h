#pragma once
// The music games for screenshot runs, each on a strip of island:
//   island_tune_game       the giant hands' tune on its sheet, the first notes entered
//   island_carrot_song     the singing carrot singing, then the captain answering (try --frames 100,
//                          and 600 for the bow and the fireworks)
//   island_scroll_reveal   the garden's scroll turning from glyphs into notes (try --frames 200)
namespace velmora {

class MusicGamesShowcase {
public:
    static void Register();
};

}  // namespace velmora
