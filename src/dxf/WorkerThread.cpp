/*
 * Runs one function on a POSIX thread with a fixed stack size, from construction until the
 * destructor joins it.
 */
#include "dxf/WorkerThread.h"

#include <system_error>

namespace dunmalet {

WorkerThread::WorkerThread(std::function<void()> work) : work_(std::move(work))
{
    pthread_attr_t attributes;
    int error = pthread_attr_init(&attributes);
    if (error == 0) {
        error = pthread_attr_setstacksize(&attributes, kStackSize);
        if (error == 0) error = pthread_create(&thread_, &attributes, &WorkerThread::Run, this);
        pthread_attr_destroy(&attributes);
    }
    // Throwing from the constructor means the destructor doesn't run, so a thread that never
    // started is not joined.
    if (error != 0) throw std::system_error(error, std::generic_category(), "pthread_create");
}

WorkerThread::~WorkerThread() { pthread_join(thread_, nullptr); }

void* WorkerThread::Run(void* self)
{
    static_cast<WorkerThread*>(self)->work_();
    return nullptr;
}

}  // namespace dunmalet
