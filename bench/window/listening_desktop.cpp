/*
 * Readiness is set last, so a failure of the desktop or the reader returns early and leaves it
 * false.
 */
#include "listening_desktop.hpp"

#include <cstdio>

ListeningDesktop::ListeningDesktop(const char* program)
{
    if (!desktop_.Error().empty()) {
        std::fprintf(stderr, "%s: %s\n", program, desktop_.Error().c_str());
        return;
    }
    reader_.emplace();
    if (!reader_->Error().empty()) {
        std::fprintf(stderr, "%s: %s\n", program, reader_->Error().c_str());
        return;
    }
    ready_ = true;
}
