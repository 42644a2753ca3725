#pragma once

namespace dunmalet {

// The cores this process may run on, which a container or `taskset` (an affinity mask on
// Windows) may make fewer than the machine's; at least 1.
unsigned AvailableCores();

}  // namespace dunmalet
