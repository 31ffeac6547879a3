#pragma once
// Music as note data: a tempo, and tracks of notes for General MIDI instruments, rendered to a
// clip by FluidRenderer.
//
// The text form, one statement a line; a word starting with '#' starts a comment:
//   name harbour_calm
//   tempo 70            beats per minute
//   beats 64            length in beats (0 or absent: until the last note ends)
//   reverb 0.3 0.7      level of room reverb added (0-1), and optionally the room size (0-1)
//   loop                the clip is exactly `beats` long and what rings past the end is folded
//                       onto the start, so it loops without a seam
//   track harp program 46 volume 80 pan 64    a new track (volume and pan 0-127; `drums` for
//                                             the percussion channel); the notes below belong to it
//   note  <start> <length> <velocity> <pitch>
//   chord <start> <length> <velocity> <pitch> <pitch>...
//   seq   <start> <step> <gate> <velocity> <token>...
//         one token per step: a pitch starts a note, '_' holds the previous note a step longer,
//         '-' rests; a note sounds for its steps x step x gate beats
// Starts and lengths are in beats; pitches are MIDI numbers or names like C4 (60), F#3, Bb2.
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct NoteSong {
    static constexpr float kMinTempo = 20.0f;
    static constexpr float kMaxTempo = 400.0f;
    static constexpr int kMaxTracks = 15;  // MIDI channels less the percussion one
    // Note data is game data, but a slip of the pen must not make us render an hour of music.
    static constexpr float kMaxSeconds = 600.0f;

    struct Note {
        float start = 0.0f;   // beats
        float length = 1.0f;  // beats
        int pitch = 60;
        int velocity = 100;
    };

    struct Track {
        std::string name;
        int program = 0;
        int volume = 100;
        int pan = 64;
        bool drums = false;
        std::vector<Note> notes;
    };

    std::string name;
    float tempo = 120.0f;
    float beats = 0.0f;
    bool loop = false;
    float reverb = 0.0f;
    float room = 0.7f;
    std::vector<Track> tracks;

    float SecondsPerBeat() const { return 60.0f / tempo; }
    // The stated length, or else the end of the last note.
    float LengthBeats() const;
    float LengthSeconds() const { return LengthBeats() * SecondsPerBeat(); }

    // Null on any mistake, with a warning naming the line, or, when error is given, the same text
    // put there instead of the log (for callers off the main thread).
    static std::optional<NoteSong> Parse(const std::string& text, const std::string& source = "notes",
                                         std::string* error = nullptr);
    static std::optional<NoteSong> LoadFile(const std::string& path, std::string* error = nullptr);
    // A MIDI note number from a number or a name (C4 is 60); -1 when it is neither or out of range.
    static int ParsePitch(const std::string& token);
};

}  // namespace engine
