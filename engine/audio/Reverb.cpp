/*
 * Adds room reverb in place to interleaved stereo. Apply sums both channels to one input and feeds
 * it to a left and a right Side, whose outputs are blended onto the dry samples. In each Side the
 * combs run in parallel and are summed, then the allpasses run one after another. The delay lines
 * are built anew for each call, so nothing rings over from one buffer to the next, and the buffer
 * is not lengthened, so echoes past its end are cut off.
 */
#include "engine/audio/Reverb.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine {
namespace {

// Delay lengths in frames at 44.1 kHz: mutually prime-ish so the echoes do not line up into a
// pitch. The right side is a little longer.
constexpr std::array<int, 8> kCombFrames = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpassFrames = {556, 441, 341, 225};
constexpr int kRightSpread = 23;
constexpr float kInputGain = 0.015f;
constexpr float kAllpassFeedback = 0.5f;

// A circular delay line: the slot at index_ holds the value written one buffer length ago, so it
// is read before being overwritten. The minimum of one frame keeps the modulo from dividing by
// zero at very low sample rates.
class Comb {
public:
    Comb(size_t frames, float feedback, float damp) : buffer_(std::max<size_t>(frames, 1), 0.0f),
                                                      feedback_(feedback), damp_(damp) {}
    float Process(float input) {
        const float out = buffer_[index_];
        // A one-pole low-pass inside the loop: every pass round the loop loses some highs.
        filtered_ = out * (1.0f - damp_) + filtered_ * damp_;
        buffer_[index_] = input + filtered_ * feedback_;
        index_ = (index_ + 1) % buffer_.size();
        return out;
    }

private:
    std::vector<float> buffer_;
    size_t index_ = 0;
    float filtered_ = 0.0f;
    float feedback_;
    float damp_;
};

// The same circular delay, but the input is subtracted from the output, which smears echoes in
// time.
class Allpass {
public:
    explicit Allpass(size_t frames) : buffer_(std::max<size_t>(frames, 1), 0.0f) {}
    float Process(float input) {
        const float delayed = buffer_[index_];
        buffer_[index_] = input + delayed * kAllpassFeedback;
        index_ = (index_ + 1) % buffer_.size();
        return delayed - input;
    }

private:
    std::vector<float> buffer_;
    size_t index_ = 0;
};

struct Side {
    std::vector<Comb> combs;
    std::vector<Allpass> allpasses;

    Side(double scale, int spread, float feedback, float damp) {
        for (int frames : kCombFrames) {
            // At 22050 Hz the scale is 0.5, so 1116 becomes 558 on the left and (1116 + 23) x 0.5,
            // cut to 569, on the right.
            combs.emplace_back(static_cast<size_t>((frames + spread) * scale), feedback, damp);
        }
        for (int frames : kAllpassFrames) allpasses.emplace_back(static_cast<size_t>((frames + spread) * scale));
    }
    float Process(float input) {
        float out = 0.0f;
        for (Comb& comb : combs) out += comb.Process(input);
        for (Allpass& allpass : allpasses) out = allpass.Process(out);
        return out;
    }
};

}  // namespace

void Reverb::Apply(std::vector<float>& stereo, int sampleRate, const Settings& settings,
                   const std::atomic<bool>* cancel) {
    const float wet = std::clamp(settings.wet, 0.0f, 1.0f);
    if (wet == 0.0f || sampleRate <= 0) return;
    // Stays between 0.7 and 0.98; below 1 the echoes die away. A room size of 0.7 gives 0.896.
    const float feedback = std::clamp(settings.roomSize, 0.0f, 1.0f) * 0.28f + 0.7f;
    const float damp = std::clamp(settings.damping, 0.0f, 1.0f) * 0.4f;
    const float width = std::clamp(settings.width, 0.0f, 1.0f);
    // Width 1 keeps each side's reverb on its own channel; width 0 gives both channels the same
    // half-and-half blend.
    const float same = wet * (width / 2.0f + 0.5f);
    const float cross = wet * ((1.0f - width) / 2.0f);
    const double scale = sampleRate / 44100.0;
    Side left(scale, 0, feedback, damp);
    Side right(scale, kRightSpread, feedback, damp);
    constexpr size_t kCancelCheck = 2 * 4096;
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        // i counts samples, so this looks at the flag once per 4096 frames. On cancel the frames
        // already done keep their reverb and the rest stay dry.
        if (cancel && i % kCancelCheck == 0 && cancel->load(std::memory_order_relaxed)) return;
        const float input = (stereo[i] + stereo[i + 1]) * kInputGain;
        const float l = left.Process(input);
        const float r = right.Process(input);
        stereo[i] += l * same + r * cross;
        stereo[i + 1] += r * same + l * cross;
    }
}

}  // namespace engine
