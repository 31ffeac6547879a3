#pragma once
// The screenshot scene "encounter_battle": the octopus encounter on a generated map, its
// dialogues answered and two wrong attempts played, so the history log, the note panel and a
// tentacle attack show (try --frames 900; --frames 120 shows the octopus talking).
namespace velmora {

class EncounterShowcase {
public:
    static void Register();
};

}  // namespace velmora
