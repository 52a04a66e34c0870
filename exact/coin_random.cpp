#include "exact/coin_random.hpp"

#include <dlfcn.h>
#include <link.h>

#include <cstddef>
#include <cstring>

namespace termwerk::exact::detail {
namespace {

// The generator's state, a static variable of the inline CoinDrand48, and
// the value CoinUtils' header starts it from.
constexpr const char* kState = "_ZZ11CoinDrand48bjE4last";
constexpr unsigned int kFirstState = 123456;

// The libraries are loaded privately (loader/resolve.cpp), so the state is
// looked up through each loaded COIN-OR library's own handle; being a unique
// symbol, it is the same variable in every one of them.
int ResetIn(dl_phdr_info* info, std::size_t, void*)
{
    const char* name = info->dlpi_name;
    if (name == nullptr || std::strstr(name, "/libC") == nullptr)
        return 0;
    void* handle = dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr)
        return 0;
    if (auto* state = static_cast<unsigned int*>(dlsym(handle, kState)))
        *state = kFirstState;
    dlclose(handle);
    return 0;
}

}  // namespace

void ResetCoinRandom() { dl_iterate_phdr(&ResetIn, nullptr); }

}  // namespace termwerk::exact::detail
