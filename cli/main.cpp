#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli.hpp"

int main(int argc, char** argv)
{
    try {
        return RunCli(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "termwerk-cli: interner Fehler: " << e.what() << '\n';
        return 1;
    }
}
