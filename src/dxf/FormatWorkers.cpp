/*
 * Spreads the calls of one job over waiting threads and the caller. Run publishes the job under
 * the mutex and raises round_, which wakes the threads; all of them draw indexes from the atomic
 * next_ until count_ is reached. The last thread through wakes Run, so one round ends before the
 * next begins, and Run must not be called by two threads at once.
 */
#include "dxf/FormatWorkers.h"

#include "dxf/WorkerThread.h"

#include <new>
#include <system_error>

namespace dunmalet {

FormatWorkers::FormatWorkers(unsigned threads)
{
    threads_.reserve(threads);
    try {
        for (unsigned i = 0; i < threads; ++i) threads_.push_back(std::make_unique<WorkerThread>([this] { Work(); }));
    } catch (const std::system_error&) {
        // Fewer threads than asked for (a limit of the process, say): the ones there are share the
        // work, and with none the caller does it all.
    } catch (const std::bad_alloc&) {
    }
}

FormatWorkers::~FormatWorkers()
{
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    start_.notify_all();
    threads_.clear();
}

void FormatWorkers::Take()
{
    for (std::size_t i = next_.fetch_add(1); i < count_; i = next_.fetch_add(1)) {
        try {
            (*job_)(i);
        } catch (...) {
            std::lock_guard lock(mutex_);
            if (!error_) error_ = std::current_exception();
        }
    }
}

void FormatWorkers::Work()
{
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // Comparing round numbers lets a thread that wakes late, or for no reason, tell a new
            // round from one it has done.
            start_.wait(lock, [&] { return stop_ || round_ != seen; });
            if (stop_) return;
            seen = round_;
        }
        Take();
        std::lock_guard lock(mutex_);
        if (--busy_ == 0) done_.notify_one();
    }
}

void FormatWorkers::Run(std::size_t count, const std::function<void(std::size_t)>& job)
{
    {
        std::lock_guard lock(mutex_);
        job_ = &job;
        count_ = count;
        next_ = 0;
        // With no threads this is 0, and the wait below passes at once.
        busy_ = threads_.size();
        error_ = nullptr;
        ++round_;
    }
    start_.notify_all();
    Take();
    std::exception_ptr error;
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return busy_ == 0; });
        job_ = nullptr;
        error = error_;
    }
    if (error) std::rethrow_exception(error);
}

}  // namespace dunmalet
