#include "exact/coin_random.hpp"

#include <dlfcn.h>
#include <link.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace termwerk::exact::detail {
namespace {

// The generator's state, a static variable of the inline CoinDrand48, and
// the value CoinUtils' header starts it from.
constexpr const char* kState = "_ZZ11CoinDrand48bjE4last";
constexpr unsigned int kFirstState = 123456;

// The libraries are loaded privately (loader/resolve.cpp), so the state is
// looked up through each loaded COIN-OR library's own handle; being a unique
// symbol, it is the same variable in every one of them. The names are only
// gathered while the loader's list is walked: dlopen there would take the
// loader's lock inside the walk's, the reverse of the order in which a
// dlopen in another thread (the on-demand loading of a page's worker) takes
// them, and both threads would wait for ever.
int GatherCoinLibraries(dl_phdr_info* info, std::size_t, void* names)
{
    const char* name = info->dlpi_name;
    if (name != nullptr && std::strstr(name, "/libC") != nullptr)
        static_cast<std::vector<std::string>*>(names)->emplace_back(name);
    return 0;
}

}  // namespace

std::unique_lock<std::recursive_mutex> LockCoin()
{
    static std::recursive_mutex coin;
    return std::unique_lock<std::recursive_mutex>(coin);
}

void ResetCoinRandom()
{
    std::vector<std::string> names;
    dl_iterate_phdr(&GatherCoinLibraries, &names);
    for (const std::string& name : names) {
        void* handle = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        if (handle == nullptr)
            continue;
        if (auto* state = static_cast<unsigned int*>(dlsym(handle, kState)))
            *state = kFirstState;
        dlclose(handle);
    }
}

}  // namespace termwerk::exact::detail
