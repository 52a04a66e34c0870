#include "random_source.hpp"

#include <random>

namespace {

std::mt19937& Engine()
{
    static std::mt19937 engine;
    return engine;
}

}  // namespace

void ReseedRandom(unsigned seed) { Engine().seed(seed); }

unsigned DrawRandom() { return static_cast<unsigned>(Engine()()); }
