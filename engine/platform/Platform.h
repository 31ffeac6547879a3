#pragma once
// Process-wide requests the frame loop answers: quitting, and where the log goes.
namespace engine {

class Platform {
public:
    // Asks the frame loop to end after the current frame.
    static void RequestQuit();
    static bool QuitRequested();
    static void ClearQuitRequest();
    // Application lifetimes in this process, counted from 1 by each new application (tests and
    // screenshot runs make many): what quitting marks belongs to the lifetime that quit.
    static void BeginLifetime();
    static long Lifetime();

    static constexpr const char* kLogFileName = "velmora.log";
    // Opens "velmora.log" in the data folder (appending); false when it cannot be opened.
    static bool OpenLogFile();
};

}  // namespace engine
