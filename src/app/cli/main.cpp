// orvandel-cli: the headless player on standard input or a script file.
#include <iostream>

#include "app/host.h"
#include "app/script/run.h"

int main(int argc, char** argv) {
    // SIGINT and SIGTERM save the preferences before the player ends; the end
    // of input and `quit` save them as the player's store closes.
    const orv::ExitSignals exitSignals;
    return orv::RunCli(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout, std::cerr);
}
