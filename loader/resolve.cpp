// The resolver behind the generated stubs (loader/write_stubs.cmake): the
// first call of a library function lands here through its stub, which loads
// the library, looks the function up and writes its address into the stub's
// slot, so every later call jumps there directly. The tables are written by
// the generator next to the stubs, one entry per function.

#include <dlfcn.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <mutex>

extern "C" {
extern void* termwerk_on_demand_slots[];
extern const char* const termwerk_on_demand_names[];
extern const char* const termwerk_on_demand_libraries[];

// Called from the stubs' common entry with every argument register saved;
// returns the function's address for the stub to jump to.
void* termwerk_on_demand_resolve(std::size_t index)
{
    // Two threads may meet here on their first call; dlopen is thread-safe
    // but the slot is written once, under the lock.
    static std::mutex mutex;
    const std::lock_guard<std::mutex> lock(mutex);
    void* handle = dlopen(termwerk_on_demand_libraries[index], RTLD_LAZY | RTLD_LOCAL);
    void* address = handle != nullptr ? dlsym(handle, termwerk_on_demand_names[index]) : nullptr;
    if (address == nullptr) {
        // Without the library no linear program can be solved, and the
        // caller has no way to go on without its answer.
        const char* reason = dlerror();
        std::fprintf(stderr, "Termwerk: die Bibliothek %s lässt sich nicht laden: %s\n",
                     termwerk_on_demand_libraries[index], reason != nullptr ? reason : "?");
        std::abort();
    }
    __atomic_store_n(&termwerk_on_demand_slots[index], address, __ATOMIC_RELEASE);
    return address;
}
}
