// libFuzzer entry: see CheckExpressionInput in fuzz/oracles.hpp for what it checks.
#include <cstddef>
#include <cstdint>

#include "fuzz/oracles.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    termwerk::fuzz::CheckExpressionInput({reinterpret_cast<const char*>(data), size});
    return 0;
}
