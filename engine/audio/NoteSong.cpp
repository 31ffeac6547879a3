/*
 * Turns song text into a NoteSong, giving up at the first bad line. LoadFile reads a file into a
 * string and hands it to Parse, which runs a fresh Parser over it. Run splits each line into
 * tokens_, and Statement picks a handler by the first word; handlers write into song_ or leave a
 * message in error_ and return false. Run then adds the source and line number and returns null,
 * so a half-built song never gets out. Notes go to the track added last, so a track line must come
 * before them.
 */
#include "engine/audio/NoteSong.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// The whole token has to be consumed, so "70bpm" fails although it starts with a number.
// from_chars also accepts "inf" and "nan", which the isfinite test turns away.
bool ParseNumber(const std::string& token, float& out) {
    const char* end = token.data() + token.size();
    const auto result = std::from_chars(token.data(), end, out);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

// "60.5" fails because parsing stops at the dot, before the end of the token.
bool ParseInt(const std::string& token, int& out) {
    const char* end = token.data() + token.size();
    const auto result = std::from_chars(token.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

// Logs the problem, or hands it to a caller that cannot log from its thread.
void ReportProblem(const std::string& line, std::string* error) {
    if (error) {
        *error = line;
    } else {
        Log::Warning(line);
    }
}

class Parser {
public:
    Parser(const std::string& source, std::string* error) : source_(source), report_(error) {}

    std::optional<NoteSong> Run(const std::string& text) {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            // Blank and comment lines are counted too, so the number in a message matches the text
            // file.
            ++lineNumber_;
            // A word starting with '#' begins a comment ('#' inside a word is a sharp, as in F#3).
            std::istringstream words(line);
            tokens_.clear();
            for (std::string word; words >> word && word[0] != '#';) tokens_.push_back(word);
            if (tokens_.empty()) continue;
            if (!Statement()) {
                return Report(source_ + ":" + std::to_string(lineNumber_) + ": " + error_);
            }
        }
        // Checked only after the last line, since tempo, beats and notes may come in any order and
        // each changes the length. At tempo 120 a beat is 0.5 s, so 1200 beats just pass.
        if (song_.LengthSeconds() > NoteSong::kMaxSeconds) {
            return Report(source_ + ": longer than " + std::to_string(static_cast<int>(NoteSong::kMaxSeconds)) +
                          " seconds");
        }
        if (song_.loop && song_.beats <= 0.0f) return Report(source_ + ": a loop needs its length in beats");
        return song_;
    }

private:
    std::optional<NoteSong> Report(const std::string& problem) {
        ReportProblem("NoteSong.Parse: " + problem, report_);
        return std::nullopt;
    }

    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    // Both bounds are allowed. A value out of range has already been written to out when this
    // fails, which does no harm because Run then drops the song.
    bool Number(size_t index, float min, float max, float& out) {
        if (index >= tokens_.size()) return Fail("'" + tokens_[0] + "' is missing a value");
        if (!ParseNumber(tokens_[index], out) || out < min || out > max) {
            return Fail("'" + tokens_[index] + "' is not a number from " + Text(min) + " to " + Text(max));
        }
        return true;
    }

    bool Int(size_t index, int min, int max, int& out) {
        if (index >= tokens_.size()) return Fail("'" + tokens_[0] + "' is missing a value");
        if (!ParseInt(tokens_[index], out) || out < min || out > max) {
            return Fail("'" + tokens_[index] + "' is not a whole number from " + std::to_string(min) + " to " +
                        std::to_string(max));
        }
        return true;
    }

    // Unlike Number and Int this does not check the index, so callers must pass one inside
    // tokens_.
    bool Pitch(size_t index, int& out) {
        out = NoteSong::ParsePitch(tokens_[index]);
        return out >= 0 || Fail("'" + tokens_[index] + "' is not a pitch");
    }

    static std::string Text(float value) {
        std::ostringstream s;
        s << value;
        return s.str();
    }

    // The pointer goes into the tracks vector and would dangle once another track is pushed, so
    // each statement fetches it again.
    NoteSong::Track* CurrentTrack() {
        if (song_.tracks.empty()) {
            Fail("notes before the first track");
            return nullptr;
        }
        return &song_.tracks.back();
    }

    bool Statement() {
        const std::string& word = tokens_[0];
        if (word == "name") {
            if (tokens_.size() != 2) return Fail("name takes one word");
            song_.name = tokens_[1];
            return true;
        }
        if (word == "tempo") return Number(1, NoteSong::kMinTempo, NoteSong::kMaxTempo, song_.tempo);
        if (word == "beats") return Number(1, 0.0f, 100000.0f, song_.beats);
        if (word == "reverb") {
            if (tokens_.size() > 3) return Fail("reverb takes a level and a room size");
            // With no third token the second half is skipped and room keeps its default.
            return Number(1, 0.0f, 1.0f, song_.reverb) && (tokens_.size() < 3 || Number(2, 0.0f, 1.0f, song_.room));
        }
        if (word == "loop") {
            song_.loop = true;
            return true;
        }
        if (word == "track") return Track();
        if (word == "note" || word == "chord") return Chord(word == "note");
        if (word == "seq") return Sequence();
        return Fail("unknown statement '" + word + "'");
    }

    bool Track() {
        if (tokens_.size() < 2) return Fail("a track needs a name");
        if (song_.tracks.size() >= static_cast<size_t>(NoteSong::kMaxTracks)) return Fail("too many tracks");
        NoteSong::Track track;
        track.name = tokens_[1];
        for (size_t i = 2; i < tokens_.size(); ++i) {
            const std::string& key = tokens_[i];
            if (key == "drums") {
                track.drums = true;
                continue;
            }
            int* target = key == "program" ? &track.program
                          : key == "volume" ? &track.volume
                          : key == "pan"    ? &track.pan
                                            : nullptr;
            if (!target) return Fail("unknown track setting '" + key + "'");
            // Stepping i here takes the value along with its key, so the loop does not read it as
            // the next setting. When the key is the last token, Int reports the missing value.
            if (!Int(++i, 0, 127, *target)) return false;
        }
        song_.tracks.push_back(std::move(track));
        return true;
    }

    // Serves both statements: tokens 1 to 3 give start, length and velocity, and each pitch from
    // token 4 on becomes its own note sharing them. A single note therefore has exactly five
    // tokens.
    bool Chord(bool single) {
        NoteSong::Track* track = CurrentTrack();
        if (!track) return false;
        NoteSong::Note note;
        if (!Number(1, 0.0f, 100000.0f, note.start) || !Number(2, 0.001f, 1000.0f, note.length) ||
            !Int(3, 1, 127, note.velocity)) {
            return false;
        }
        if (tokens_.size() < 5 || (single && tokens_.size() != 5)) {
            return Fail(single ? "a note takes one pitch" : "a chord needs pitches");
        }
        for (size_t i = 4; i < tokens_.size(); ++i) {
            if (!Pitch(i, note.pitch)) return false;
            track->notes.push_back(note);
        }
        return true;
    }

    // Token i falls on step i - 5. "seq 0 0.5 0.9 100 C4 _ - E4" gives C4 at beat 0, held 2 steps
    // for 2 x 0.5 x 0.9 = 0.9 beats, then E4 on step 3 at beat 1.5 for 0.45 beats.
    bool Sequence() {
        NoteSong::Track* track = CurrentTrack();
        if (!track) return false;
        float start = 0.0f;
        float step = 0.0f;
        float gate = 0.0f;
        int velocity = 0;
        if (!Number(1, 0.0f, 100000.0f, start) || !Number(2, 0.001f, 1000.0f, step) ||
            !Number(3, 0.01f, 8.0f, gate) || !Int(4, 1, 127, velocity)) {
            return false;
        }
        if (tokens_.size() < 6) return Fail("a seq needs notes");
        // Each note is added when the next note or rest begins, once its held steps are known.
        std::optional<NoteSong::Note> open;
        int steps = 0;
        // Does nothing when no note is open, so it can be called after a rest or before the first
        // note.
        auto close = [&] {
            if (!open) return;
            open->length = static_cast<float>(steps) * step * gate;
            track->notes.push_back(*open);
            open.reset();
        };
        for (size_t i = 5; i < tokens_.size(); ++i) {
            const std::string& token = tokens_[i];
            // Worked out from the index rather than by adding step each time, so rounding errors
            // do not pile up over a long sequence.
            const float at = start + static_cast<float>(i - 5) * step;
            if (token == "_") {
                // A rest closes the open note, so '_' straight after '-' is an error, as it is at
                // the start.
                if (!open) return Fail("'_' holds nothing");
                ++steps;
                continue;
            }
            // Has to run before steps is set back to 1 below, because it uses the count of the
            // note that is ending.
            close();
            if (token == "-") continue;
            NoteSong::Note note;
            note.start = at;
            note.velocity = velocity;
            if (!Pitch(i, note.pitch)) return false;
            open = note;
            steps = 1;
        }
        // The last note has no following token to close it.
        close();
        return true;
    }

    std::string source_;
    std::string* report_;
    int lineNumber_ = 0;
    std::vector<std::string> tokens_;
    std::string error_;
    NoteSong song_;
};

}  // namespace

// A stated length wins even if notes run past it. Otherwise the latest end is searched for across
// the tracks, as notes need not be in time order; a song without notes gives 0.
float NoteSong::LengthBeats() const {
    if (beats > 0.0f) return beats;
    float end = 0.0f;
    for (const Track& track : tracks) {
        for (const Note& note : track.notes) end = std::max(end, note.start + note.length);
    }
    return end;
}

std::optional<NoteSong> NoteSong::Parse(const std::string& text, const std::string& source, std::string* error) {
    return Parser(source, error).Run(text);
}

std::optional<NoteSong> NoteSong::LoadFile(const std::string& path, std::string* error) {
    // Binary mode leaves carriage returns in the text, but splitting into words treats them as
    // white space.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ReportProblem("NoteSong.LoadFile: cannot read " + path, error);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

// Plain numbers are tried first; a name then needs a letter in either case, an optional '#' or
// 'b', and an octave.
int NoteSong::ParsePitch(const std::string& token) {
    int number = 0;
    if (ParseInt(token, number)) return number >= 0 && number <= 127 ? number : -1;
    if (token.empty()) return -1;
    // Semitones above C, because octave numbers change at C and not at A.
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int semitone = kSteps[letter - 'A'];
    size_t i = 1;
    if (i < token.size() && (token[i] == '#' || token[i] == 'b')) {
        semitone += token[i] == '#' ? 1 : -1;
        ++i;
    }
    int octave = 0;
    if (i >= token.size() || !ParseInt(token.substr(i), octave)) return -1;
    // F#3 is (3 + 1) x 12 + 5 + 1 = 54. Cb4 has semitone -1 and so lands on 59, just below C4.
    const int pitch = (octave + 1) * 12 + semitone;
    return pitch >= 0 && pitch <= 127 ? pitch : -1;
}

}  // namespace engine
