#pragma once
// The campaign letters that wait on a story building's own test (the uncle's last-statue and
// newspaper quests, the botanical letter): the mail rules live in the model and cannot ask the
// buildings themselves, so the buildings hand their tests over once at start-up.
namespace velmora {

class StoryMailChecks {
public:
    // Makes the mail rules ask the post office and the botanical garden. Installed once at
    // start-up, before any island is visited.
    static void Install();
};

}  // namespace velmora
