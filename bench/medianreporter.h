#ifndef BENCH_MEDIANREPORTER_H
#define BENCH_MEDIANREPORTER_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// The console report, plus the CPU time per iteration of every benchmark in nanoseconds: the
// median over repetitions when there are repetitions, the single run's time otherwise.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            const double nanoseconds =
                run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Iteration) {
                singleRuns[NameOf(run)] = nanoseconds;
            } else if (run.aggregate_name == "median") {
                medians[NameOf(run)] = nanoseconds;
            }
        }
    }

    // Nanoseconds, looked up by function name and arguments ("BM_Step/64"); 0 when the benchmark
    // did not run (filtered out or failed).
    double GetMedian_ns(const std::string& name) const {
        const auto median = medians.find(name);
        if (median != medians.end()) {
            return median->second;
        }
        const auto single = singleRuns.find(name);
        return single != singleRuns.end() ? single->second : 0.0;
    }

private:
    // Leaves out the run settings (such as min_time) that the full name carries.
    static std::string NameOf(const Run& run) {
        const benchmark::BenchmarkName& name = run.run_name;
        return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
    }

    std::map<std::string, double> medians;
    std::map<std::string, double> singleRuns;
};

// Runs the benchmarks selected on the command line through reporter; false on bad arguments.
inline bool RunBenchmarks(int argc, char** argv, MedianReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return false;
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}

#endif
