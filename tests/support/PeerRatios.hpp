// Benchmarks measured side by side with a peer library in the same program: each pair is
// registered once, and after the run the program prints how fast ours is next to the peer,
// from the median time per iteration of its repetitions (so the individual runs must be
// reported: not with --benchmark_report_aggregates_only).
#pragma once

#include <string>

namespace KorvelBenchmarks {

// ours and peer are benchmark function names. The ratio printed is the peer's time over ours:
// above 1, ours is faster. A pair whose peer did not run (absent or filtered out) prints nothing.
void comparePeers(std::string ours, std::string peer);

// When a pair is registered: runs the benchmarks with the ratio report and answers 1.
// Otherwise runs nothing and answers 0.
int runBenchmarksWithPeerRatios();

} // namespace KorvelBenchmarks
