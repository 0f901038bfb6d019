// How long a test waits for a condition (a window shown, a process ended,
// a focus moved) before it calls it failed: long enough for a machine
// whose cores are all busy with other work. A wait ends as soon as its
// condition holds, so this costs nothing when all is well.
#pragma once

inline constexpr int kPatience = 60'000;  // milliseconds
