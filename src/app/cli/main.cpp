// orvandel-cli: the headless player on standard input or a script file.
#include <iostream>

#include "app/cli/run.h"

int main(int argc, char** argv) {
    return orv::RunCli(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout, std::cerr);
}
