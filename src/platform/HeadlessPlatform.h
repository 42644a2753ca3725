#pragma once

// Chooses the toolkit's platform for a program without windows, before its application object is
// made: unless one was chosen explicitly, the offscreen platform on a system whose display may be
// missing. A Windows desktop is always there, and its own platform draws as a window would.
void PreferHeadlessPlatform();
