/*
 * Turns the wanted drawings and sounds into cached files. Each drawing or sound becomes a job, and
 * worker threads take jobs from a shared list until it is used up. A job names its files by a
 * digest of their source and settings, and skips the work if such a file exists. Results and
 * failures are collected under one mutex, and failures are thrown together after all the workers
 * have finished.
 */
#include "packer/output/Renderer.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "packer/Error.h"
#include "packer/output/Digest.h"
#include "packer/picture/Image.h"
#include "packer/sound/Mixer.h"
#include "packer/sound/Ogg.h"

namespace packer {
namespace {

/// Raise these when the same source is to give a different result, so that cached files are not used.
constexpr int kPictureRevision = 1;
constexpr int kSoundRevision = 1;

struct Job {
    std::string symbol;
    std::function<Rendered()> run;
};

Image rasterise(const Drawing& drawing, const std::string& document, const Path& dump) {
    try {
        return Image::fromSvg(document, drawing.width, drawing.height);
    } catch (const Error& error) {
        // Keeps the expanded document beside the cached files, so that the position in an SVG
        // error can be looked up.
        writeFile(dump, document);
        throw Error(fmt::format("{} (see {})", error.what(), dump.string()));
    }
}

Rendered renderDrawing(const Drawing& drawing, const Path& cache) {
    // The document is needed even when all the cuts are cached, since their names depend on it.
    const std::string document = drawing.document();
    const std::string source = digestOf(document);
    std::optional<Image> image;
    Rendered files;
    for (const Cut& cut : drawing.cuts) {
        // This box only serves the file name. It is 0 0 0 0 for a whole drawing that takes its own
        // size; Image::cut works out the real box itself.
        const Box box = cut.box.value_or(Box{0, 0, drawing.width, drawing.height});
        const std::string recipe = fmt::format("{} {} {} {} {} {} {}", kPictureRevision, source, box.x, box.y,
                                               box.width, box.height, static_cast<int>(cut.tint));
        const Path& file = files[cut.symbol] = cache / (digestOf(recipe) + ".png");
        if (std::filesystem::exists(file)) continue;
        // Rasterised at the first cut that is missing, then reused for the others.
        if (!image) image = rasterise(drawing, document, cache / (source + ".svg"));
        writeFile(file, image->cut(cut).png());
    }
    return files;
}

Rendered renderSound(const std::string& symbol, const Json& score, const Path& cache) {
    const Path file = cache / (digestOf(std::to_string(kSoundRevision) + score.dump()) + ".ogg");
    if (!std::filesystem::exists(file)) writeFile(file, encodeOgg(mixDown(readScore(score))));
    return {{symbol, file}};
}

// `work` must not throw, as an exception that leaves a thread ends the program.
void inParallel(const std::vector<Job>& jobs, const std::function<void(const Job&)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0, hence the 1. Three jobs on eight cores start three
    // threads, and no jobs start none. The jthreads join when this vector is destroyed, which
    // comes before `next` goes away.
    std::vector<std::jthread> workers(
        std::min<size_t>(std::max(1U, std::thread::hardware_concurrency()), jobs.size()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // The atomic increment hands each index to one worker alone.
            for (size_t at = next++; at < jobs.size(); at = next++) {
                work(jobs[at]);
            }
        });
    }
}

}  // namespace

Rendered render(const Package& package, const Path& cache,
                const std::function<bool(const std::string&)>& wanted) {
    std::vector<Job> jobs;
    for (const Drawing& drawing : package.drawings) {
        // One wanted cut brings in the whole drawing, so the result can hold symbols that were not
        // asked for. A drawing without cuts stops here, which makes front() below valid.
        if (!std::ranges::any_of(drawing.cuts, wanted, &Cut::symbol)) continue;
        jobs.push_back({drawing.cuts.front().symbol, [&] { return renderDrawing(drawing, cache); }});
    }
    for (const auto& [symbol, score] : package.sounds) {
        if (wanted(symbol)) jobs.push_back({symbol, [&] { return renderSound(symbol, score, cache); }});
    }

    std::mutex mutex;
    Rendered files;
    // Sorted, so the message does not depend on which thread failed first.
    std::set<std::string> failures;
    inParallel(jobs, [&](const Job& job) {
        try {
            // Runs outside the lock; only the merge is serialised.
            Rendered made = job.run();
            const std::scoped_lock lock(mutex);
            files.merge(made);
        } catch (const std::exception& error) {
            const std::scoped_lock lock(mutex);
            failures.insert(package.placeOf(job.symbol) + ": " + error.what());
        }
    });
    if (!failures.empty()) throw Error(fmt::format("{}", fmt::join(failures, "\n")));
    return files;
}

}  // namespace packer
