// The entry of every benchmark program, called after the module initialisers.
#include "PeerRatios.hpp"

#include <benchmark/benchmark.h>

int korvelMain(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!KorvelBenchmarks::runBenchmarksWithPeerRatios())
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
