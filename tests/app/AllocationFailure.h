#pragma once

// An injected allocation failure: once armed, the n-th allocation of the test program throws
// std::bad_alloc (a single one; those after it succeed again, as when one large request fails).
void FailNthAllocation(long n);
// Disarms; true when the failure was thrown.
bool StopFailingAllocations();
