#include <iostream>
#include <set>
#include <string>

#include <benchmark/benchmark.h>

namespace {

/// The usual display, which also notes which cases reported and which failed.
class CheckedDisplay : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override {
        started = true;
        return shown.ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        shown.ReportRuns(runs);
        for (const Run& run : runs) {
            (run.error_occurred ? failed : reported).insert(run.run_name.str());
        }
    }

    void Finalize() override { shown.Finalize(); }

    /// Whether each of the `matched` cases ran and reported without an error; says why not on stderr.
    bool allReported(std::size_t matched) const {
        if (matched == 0) return false;
        // Listing the cases runs none.
        if (!started) return true;
        if (failed.empty() && reported.size() == matched) return true;
        std::cerr << "of the " << matched << " cases that the filter matches, " << reported.size()
                  << " reported and " << failed.size() << " failed\n";
        return false;
    }

private:
    /// Made from the flags, for the life of the program.
    benchmark::BenchmarkReporter& shown = *benchmark::CreateDefaultDisplayReporter();
    bool started = false;
    std::set<std::string> reported, failed;
};

}  // namespace

/// Fails when a case that the filter matches gives no line or an error, so that no run loses one quietly.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CheckedDisplay display;
    const std::size_t matched = benchmark::RunSpecifiedBenchmarks(&display);
    benchmark::Shutdown();
    return display.allReported(matched) ? 0 : 1;
}
