#include <csignal>
#include <exception>
#include <new>
#include <iostream>
#include <string>
#include <vector>

#include "cli.hpp"
#include "exact/heap.hpp"

int main(int argc, char** argv)
{
    // The streams' own file buffers, not C stdio underneath: a read error on
    // stdin (a directory, an I/O error) then shows as an error of the stream
    // instead of an early end of input, and batch output is not written
    // character by character.
    termwerk::exact::KeepFreedHeapForReuse();
    std::ios::sync_with_stdio(false);
    // A reader that goes away (`| head -1`) is a failed write like a full
    // disk: status 3 and one line, not death by signal.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return termwerk::cli::RunCli(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        std::cerr << "termwerk-cli: Der Arbeitsspeicher reicht nicht aus.\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "termwerk-cli: interner Fehler: " << e.what() << '\n';
        return 1;
    }
}
