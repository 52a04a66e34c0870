// libFuzzer entry: see CheckPlaInput in fuzz/oracles.hpp for what it checks.
#include <cstddef>
#include <cstdint>

#include "fuzz/oracles.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    termwerk::fuzz::CheckPlaInput({reinterpret_cast<const char*>(data), size});
    return 0;
}
