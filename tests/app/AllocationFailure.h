#pragma once

// An injected allocation failure: once armed, the n-th allocation that the program's own code (or
// the C++ library) makes throws std::bad_alloc (a single one; those after it succeed again, as
// when one large request fails). Qt's own allocations are not failed: Qt cannot unwind them.
void FailNthAllocation(long n);
// Disarms; true when the failure was thrown.
bool StopFailingAllocations();
