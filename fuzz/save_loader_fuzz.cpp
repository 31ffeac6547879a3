// Feeds arbitrary bytes to the save loader, both as a whole file (gzip) and as the inflated
// stream, so the block readers are reached without the fuzzer having to forge checksums.
// Whatever reads must write back a stream that reads again and then stays the same.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "core/Profile.h"
#include "core/ResourceLoader.h"
#include "engine/platform/Log.h"
#include "world/WorldServices.h"

namespace {

bool Prepare() {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    // Older versions fill bazaar demand from the catalogue; keep one alive for the whole run.
    static velmora::ResourceLoader catalogue({{"res_wood", "wood", 100, 1, ""}, {"res_battery", "battery", 500, 1, ""}});
    // The game's own map, record, quest and ship readers.
    velmora::WorldServices::Install();
    return true;
}

void CheckRoundTrip(const velmora::Profile::ReadResult& read) {
    if (!read.contents) {
        if (read.error.empty()) std::abort();  // a failure must say why
        return;
    }
    const std::vector<uint8_t> written = velmora::Profile::WriteSaveStream(*read.contents);
    const velmora::Profile::ReadResult again = velmora::Profile::ReadSaveStream(written);
    if (!again.contents) std::abort();  // the game wrote something it cannot read
    if (velmora::Profile::WriteSaveStream(*again.contents) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = Prepare();
    (void)ready;
    const std::span<const uint8_t> input(data, size);
    CheckRoundTrip(velmora::Profile::ReadSaveStream(input));
    CheckRoundTrip(velmora::Profile::ReadSaveBytes(input));
    return 0;
}
