/*
 * Defines the tunes as constant vectors. They are built during program start, so static
 * initialisers in other source files must not read them.
 */
#include "ui/journal/NoteSequences.h"

namespace velmora {

const std::vector<int32_t> NoteSequences::NOTE_SEQUENCE_HANDS = {0, 1, 0, 3, 2, 1, 3, 0, 0, 1,
                                                                 0, 3, 2, 1, 0, 3, 2, 1, 2, 3};
// The 18 notes split into thirds of six: 0 1 3 0 1 3, then 2 0 1 3 0 1, then 2 3 2 3 2 3. The
// length has to stay divisible by three.
const std::vector<int32_t> NoteSequences::NOTE_SEQUENCE_STATUES = {0, 1, 3, 0, 1, 3, 2, 0, 1,
                                                                   3, 0, 1, 2, 3, 2, 3, 2, 3};
const std::vector<int32_t> NoteSequences::NOTE_SEQUENCE_GRIETTE_FINAL = {3, 2, 3, 2, 3, 2, 1, 0, 3,
                                                                         1, 0, 2, 3, 1, 0, 3, 1, 0};
const std::vector<int32_t> NoteSequences::BOTANICAL_NOTE_SEQUENCE = {3, 2, 1, 2, 0, 3, 2, 1, 3, 0, 3,
                                                                     2, 3, 2, 1, 2, 0, 3, 2, 3, 2, 1,
                                                                     2, 3, 3, 2, 0, 1, 0, 2, 3};

}  // namespace velmora
