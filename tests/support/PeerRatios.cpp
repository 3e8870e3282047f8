// The console report of Google Benchmark, with the peer ratios after it.
#include "PeerRatios.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include <unistd.h>

namespace KorvelBenchmarks {
namespace {

// A function-local static, so pairs can be registered from static initialisers in any file.
std::vector<std::pair<std::string, std::string>>& pairs()
{
    static std::vector<std::pair<std::string, std::string>> registered;
    return registered;
}

// Takes a copy to sort and needs at least one value. For 3, 1, 2 it gives 2; for 4, 1, 3, 2 it
// gives the mean of 2 and 3, 2.5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : 0.5 * (values[middle - 1] + values[middle]);
}

class PeerRatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, as the library's own console report does by default.
    PeerRatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) { }

    // Keeps one time per individual run, leaving out aggregates, which would count the same
    // repetitions twice, and failed runs. The key is the function name without arguments, so runs
    // with different arguments share one list.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
                secondsPerIteration[run.run_name.function_name].push_back(
                    run.real_accumulated_time / double(run.iterations));
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [ours, peer] : pairs()) {
            const auto our = secondsPerIteration.find(ours);
            const auto their = secondsPerIteration.find(peer);
            // Lists are created only by adding a time, so one that is found is never empty and
            // median's precondition holds.
            if (our == secondsPerIteration.end() || their == secondsPerIteration.end())
                continue;
            // Peer over ours: medians of 3 and 2 seconds print 1.50x.
            std::printf("%s is %.2fx the speed of %s (median of %zu and %zu runs)\n", ours.c_str(),
                median(their->second) / median(our->second), peer.c_str(), our->second.size(), their->second.size());
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, std::vector<double>> secondsPerIteration;
};

} // namespace

void comparePeers(std::string ours, std::string peer)
{
    pairs().emplace_back(std::move(ours), std::move(peer));
}

int runBenchmarksWithPeerRatios()
{
    // Pairs must be registered before this call. The 0 tells korvelMain to run the benchmarks
    // itself.
    if (pairs().empty())
        return 0;
    PeerRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 1;
}

} // namespace KorvelBenchmarks
