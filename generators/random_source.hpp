#pragma once
// The pseudo-random generator behind "Zulalll". The variable-count handler
// reseeds it from the clock whenever the count changes; tests seed it.

// Reseeds the generator.
void ReseedRandom(unsigned seed);

// Next non-negative integer.
unsigned DrawRandom();
