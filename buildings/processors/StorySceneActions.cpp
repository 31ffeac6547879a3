/*
 * Holds the interface's out-of-line destructor, giving its virtual table one home.
 */
#include "buildings/processors/StorySceneActions.h"

namespace velmora {

StorySceneActions::~StorySceneActions() = default;

}  // namespace velmora
