/*
 * Times a fresh writer taking 1000 records of an int32, a string and a double, then a reader
 * taking them back in the same order.
 */
#include <benchmark/benchmark.h>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

// Writing and reading back a block shaped like a save file's records.
static void BM_BinaryStreamRoundTrip(benchmark::State& state) {
    for (auto _ : state) {
        engine::BinaryWriter w;
        for (int i = 0; i < 1000; ++i) {
            w.WriteInt32(i);
            w.WriteString("res_wood");
            w.WriteDouble(i * 0.5);
        }
        engine::BinaryReader r(w.Bytes());
        int64_t sum = 0;
        for (int i = 0; i < 1000; ++i) {
            sum += r.ReadInt32();
            sum += static_cast<int64_t>(r.ReadString().size());
            sum += static_cast<int64_t>(r.ReadDouble());
        }
        // The sum depends on each value read, so the compiler cannot drop the reads as unused.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BinaryStreamRoundTrip);
