#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace dunmalet {

class WorkerThread;

// A few threads kept for the length of one long job, each taking the next piece of a round of
// work until none is left. The calling thread works along.
class FormatWorkers {
public:
    // threads: besides the caller; as many as can be had.
    explicit FormatWorkers(unsigned threads);
    ~FormatWorkers();
    FormatWorkers(const FormatWorkers&) = delete;
    FormatWorkers& operator=(const FormatWorkers&) = delete;

    // Runs job(i) for every i below count and returns when all are done; the first exception of a
    // job is thrown here, once the others have ended.
    void Run(std::size_t count, const std::function<void(std::size_t)>& job);

private:
    void Work();
    void Take();

    std::mutex mutex_;
    std::condition_variable start_;
    std::condition_variable done_;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t count_ = 0;
    std::atomic<std::size_t> next_{0};
    std::size_t busy_ = 0;   // workers not yet through the current round
    std::uint64_t round_ = 0;
    bool stop_ = false;
    std::exception_ptr error_;
    std::vector<std::unique_ptr<WorkerThread>> threads_;
};

}  // namespace dunmalet
