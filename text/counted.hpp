#pragma once
// A count with its noun in German, singular for exactly one: "1 Term",
// "3 Terme", "0 Lösungen". The one place every page and front end writes a
// number of things.

#include <string>

namespace termwerk::text {

inline std::string Counted(long long count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace termwerk::text
