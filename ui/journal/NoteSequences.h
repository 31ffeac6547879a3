#pragma once
// The old tunes of the story: the giant hands' song, the statues' shared song, the last statue's
// song and the garden's song. Each value is one of the four note buttons, 0 to 3. The tune
// game, the giants' scroll decoding and the journal's scrolls all read them here.
#include <cstdint>
#include <vector>

namespace velmora {

class NoteSequences {
public:
    static const std::vector<int32_t> NOTE_SEQUENCE_HANDS;
    // One tune for the three statues; each plays its own third of it.
    static const std::vector<int32_t> NOTE_SEQUENCE_STATUES;
    static const std::vector<int32_t> NOTE_SEQUENCE_GRIETTE_FINAL;
    static const std::vector<int32_t> BOTANICAL_NOTE_SEQUENCE;
};

}  // namespace velmora
