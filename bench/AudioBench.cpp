#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SfxLibrary.h"
#include "engine/audio/SfxSynth.h"

// One SDL callback's worth of mixing with music, a looping ambience and several effects, some
// at other rates and pitches so resampling is on the path.
static void BM_AudioMixerCallback(benchmark::State& state) {
    engine::AudioMixer mixer(48000, 8);
    std::vector<float> tone(44100 * 2);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<float>(i % 100) / 100.0f - 0.5f;
    const auto stereo = engine::AudioClip::FromFloat("music", 44100, 2, tone);
    const auto mono = engine::AudioClip::FromFloat("fx", 22050, 1, tone);
    mixer.Play(mixer.MusicVoice(), stereo, 0.8f, 1.0f, true);
    for (int i = 0; i < 6; ++i) mixer.Play(mixer.EffectVoice(i), mono, 0.3f, 0.9f + 0.05f * i, true);
    std::vector<float> out(1024 * 2);
    for (auto _ : state) {
        mixer.Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_AudioMixerCallback);

// Making every effect of the game's recipe file, as on first use.
static void BM_SfxRenderAll(benchmark::State& state) {
    engine::SfxLibrary library;
    library.LoadFile(engine::SfxLibrary::DefaultPath());
    for (auto _ : state) {
        for (const std::string& name : library.Names()) {
            benchmark::DoNotOptimize(engine::SfxSynth::Render(*library.Find(name)));
        }
    }
}
BENCHMARK(BM_SfxRenderAll);
