#pragma once
// Scenes that show the end screens over a plain sea, for screenshot runs:
//   velmora --screenshot defeat.png --scene frontend_defeat --frames 40
// Scenes: frontend_defeat (game over), frontend_bailout (a bail-out that leaves a debt),
// frontend_victory (with its fireworks), frontend_campaign_end (the ending's first slide, typing)
// frontend_credits and frontend_ending_pictures (all the ending's pictures at once).
namespace velmora {

class EndScreenShowcase {
public:
    static void Register();
};

}  // namespace velmora
