/*
 * Bakes again only the jobs whose source has changed. A run loads the stamps of the last one,
 * deletes files whose job is gone, hashes the source of each chosen job, bakes those whose hash
 * differs from the stamp, and saves the stamps. `forEach` spreads hashing and baking over worker
 * threads; while they run, `stamps_` and `report_` are changed only under `mutex_`. The steps of
 * `Oven::run` depend on their order, since the early ones edit the stamps that `findStale`
 * compares.
 */
#include "bake/oven.h"

#include <algorithm>
#include <atomic>
#include <iomanip>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <fnmatch.h>

#include "bake/files.h"
#include "base/digest.h"
#include "base/encoding.h"

namespace palace::bake {
namespace {

namespace fs = std::filesystem;

/// Lies inside the pack, so that a copy of the pack is as fresh as the original.
constexpr std::string_view stampFile = ".stamps";

struct Stamp {
    std::string job;   ///< The path of the job that made the file.
    std::string hash;  ///< Of that job's source.
};
using Stamps = std::map<std::string, Stamp>;  ///< By file.

Stamps readStamps(const fs::path& pack) {
    Stamps stamps;
    if (!fs::exists(pack / stampFile)) return stamps;
    std::istringstream lines{readFile(pack / stampFile)};
    std::string file;
    // Quoting lets paths hold spaces. Reading stops at the first line that does not parse, and
    // jobs left without a stamp are baked again.
    for (Stamp stamp; lines >> stamp.hash >> std::quoted(file) >> std::quoted(stamp.job);) stamps[file] = stamp;
    return stamps;
}

void writeStamps(const fs::path& pack, const Stamps& stamps) {
    std::ostringstream lines;
    for (const auto& [file, stamp] : stamps) {
        lines << stamp.hash << ' ' << std::quoted(file) << ' ' << std::quoted(stamp.job) << '\n';
    }
    writeFile(pack / stampFile, lines.str());
}

bool staysInside(const fs::path& path) {
    // `a/../b` fails because its normal form is `b`; `../b` is already normal, so its first part
    // is checked too.
    return path.is_relative() && path == path.lexically_normal() && !path.empty() && *path.begin() != "..";
}

void checkPaths(const Jobs& jobs) {
    // The keys are views into the jobs' own paths, so `jobs` must outlive the map.
    std::map<std::string_view, const Job*> owners;
    std::vector<std::string> faults;
    for (const Job& job : jobs) {
        if (!staysInside(job.path))
            faults.push_back(fmt::format("{}: {} is not inside the pack", job.origin, job.path));
        if (const auto [owner, isFirst] = owners.emplace(job.path, &job); !isFirst) {
            faults.push_back(
                fmt::format("{}: {} already has a recipe at {}", job.origin, job.path, owner->second->origin));
        }
    }
    if (!faults.empty()) throw BakeError(fmt::format("{}", fmt::join(faults, "\n")));
}

class Oven {
public:
    explicit Oven(const OvenOptions& options) : options_(options), stamps_(readStamps(options.pack)) {}

    OvenReport run(const Jobs& jobs) {
        removeOrphans(jobs);
        forgetIncompleteJobs();
        bakeOnEveryCore(findStale(jobs));
        writeStamps(options_.pack, stamps_);
        std::ranges::sort(report_.errors);
        return report_;
    }

private:
    struct Order {
        const Job* job;
        std::string hash;
    };

    // Looks at the whole job list, not just at paths that match `only`, so a partial bake clears
    // orphans as well.
    void removeOrphans(const Jobs& jobs) {
        std::set<std::string_view> wanted;
        for (const Job& job : jobs) wanted.insert(job.path);
        std::erase_if(stamps_, [&](const auto& entry) {
            if (wanted.contains(entry.second.job)) return false;
            if (staysInside(entry.first)) fs::remove(options_.pack / entry.first);
            return true;
        });
    }

    // If the job at `a.png` also made `a.json` and that is gone, the stamp of `a.png` gets a hash
    // that no SHA-1 in hex can equal, so the job bakes again.
    void forgetIncompleteJobs() {
        for (const auto& [file, stamp] : stamps_) {
            const auto main = stamps_.find(stamp.job);
            if (main != stamps_.end() && !fs::exists(options_.pack / file)) main->second.hash = "missing";
        }
    }

    std::vector<Order> findStale(const Jobs& jobs) {
        std::vector<Order> chosen;
        for (const Job& job : jobs) {
            if (fnmatch(options_.only.c_str(), job.path.c_str(), 0) == 0) chosen.push_back({&job, {}});
        }
        forEach(chosen, [](Order& order) { order.hash = toHex(digest(Hash::Sha1, order.job->source())); });
        // A source that threw left its hash empty and is already among the errors, so it is
        // neither baked nor counted as up to date.
        std::erase_if(chosen, [](const Order& order) { return order.hash.empty(); });
        report_.upToDate = std::erase_if(chosen, [this](const Order& order) {
            const auto stamp = stamps_.find(order.job->path);
            return stamp != stamps_.end() && stamp->second.hash == order.hash;
        });
        return chosen;
    }

    void bakeOnEveryCore(std::vector<Order> orders) {
        // Should this run be cut short, no old stamp may vouch for a file that it has replaced.
        for (const Order& order : orders) stamps_[order.job->path] = {order.job->path, "unfinished"};
        writeStamps(options_.pack, stamps_);
        forEach(orders, [&](const Order& order) {
            const std::vector<BakedFile> files = order.job->bake();
            for (const BakedFile& file : files) writeFile(options_.pack / file.path, file.bytes);

            // Files are written outside the lock, so workers wait only for the bookkeeping and the
            // progress call.
            const std::scoped_lock lock{mutex_};
            for (const BakedFile& file : files) stamps_[file.path] = {order.job->path, order.hash};
            ++report_.baked;
            if (options_.onProgress) options_.onProgress(report_.baked, orders.size());
        });
    }

    /// An order that throws is reported, and the others go on.
    void forEach(std::vector<Order>& orders, const std::function<void(Order&)>& action) {
        std::atomic<std::size_t> next = 0;
        const auto work = [&] {
            // The atomic counter hands out each index once, so no two workers share an order.
            for (std::size_t index = next++; index < orders.size(); index = next++) {
                try {
                    action(orders[index]);
                } catch (const std::exception& error) {
                    const Job& job = *orders[index].job;
                    const std::scoped_lock lock{mutex_};
                    report_.errors.push_back(fmt::format("{}: {}: {}", job.origin, job.path, error.what()));
                }
            }
        };
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        // The threads join when `workers` is destroyed, so `forEach` returns only after the last
        // order is done.
        for (std::jthread& worker : workers) worker = std::jthread{work};
    }

    const OvenOptions& options_;
    std::mutex mutex_;
    Stamps stamps_;
    OvenReport report_;
};

}  // namespace

OvenReport bakePack(const Jobs& jobs, const OvenOptions& options) {
    checkPaths(jobs);
    return Oven{options}.run(jobs);
}

}  // namespace palace::bake
