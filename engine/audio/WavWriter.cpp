/*
 * Encode builds a whole WAV image in memory, a 44-byte header and then the samples, and Write puts
 * it on disk in one call.
 */
#include "engine/audio/WavWriter.h"

#include <fstream>

#include "engine/io/BinaryWriter.h"
#include "engine/platform/Log.h"

namespace engine {

std::vector<uint8_t> WavWriter::Encode(const AudioClip& clip) {
    const auto channels = static_cast<uint32_t>(clip.Channels());
    const auto rate = static_cast<uint32_t>(clip.SampleRate());
    // Two bytes per sample. The header needs this size before any sample is written, so it is
    // computed and not counted afterwards.
    const auto dataBytes = static_cast<uint32_t>(clip.Frames() * channels * 2);
    BinaryWriter w;
    auto tag = [&w](const char* four) { w.WriteBytes(reinterpret_cast<const uint8_t*>(four), 4); };
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36.
    w.WriteUInt32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    w.WriteUInt32(16);
    w.WriteInt16(1);  // integer PCM
    w.WriteInt16(static_cast<int16_t>(channels));
    w.WriteUInt32(rate);
    // Bytes per second: 44100 Hz mono gives 88200.
    w.WriteUInt32(rate * channels * 2);
    w.WriteInt16(static_cast<int16_t>(channels * 2));
    w.WriteInt16(16);
    tag("data");
    w.WriteUInt32(dataBytes);
    for (int64_t f = 0; f < clip.Frames(); ++f) {
        for (int c = 0; c < clip.Channels(); ++c) w.WriteInt16(AudioClip::ToPcm16(clip.Sample(f, c)));
    }
    return w.TakeBytes();
}

bool WavWriter::Write(const std::string& path, const AudioClip& clip) {
    const std::vector<uint8_t> bytes = Encode(clip);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in error, so this one test covers it.
    if (!out) {
        Log::Warning("WavWriter.Write: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace engine
