#pragma once

#include <pthread.h>

#include <functional>

namespace dunmalet {

// A thread for the export's formatting, with a stack of its own size: the formatting needs little,
// and a few threads with the default stacks of several megabytes each would take room a process
// under a memory limit needs for the drawing itself.
class WorkerThread {
public:
    static constexpr std::size_t kStackSize = std::size_t{512} << 10;

    // Throws std::system_error when no thread can be had.
    explicit WorkerThread(std::function<void()> work);
    // Waits for the work to end.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

private:
    static void* Run(void* self);

    std::function<void()> work_;
    pthread_t thread_{};
};

}  // namespace dunmalet
