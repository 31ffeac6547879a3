#pragma once
// The session set apart from the profile's active slot for the world's rules to act on: tests
// and benchmarks set their own, and the profile puts its own here as it changes slots so that
// the rules and the screens always act on one game. The world reads it through ActiveSession.
namespace velmora {

class GameSession;

class ActiveSessionSlot {
public:
    static GameSession* Get() { return session_; }
    static void Set(GameSession* session) { session_ = session; }

private:
    static inline GameSession* session_ = nullptr;
};

}  // namespace velmora
