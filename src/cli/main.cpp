#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/report.h"
#include "cli/template_process.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // Past a file-size limit (ulimit -f) a write fails, and is reported, instead of ending the program
    // with a temporary file left behind. tarvik-template inherits it.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return cli::RunReport(arguments, std::cout, std::cerr, cli::RunTemplateProgram);
}
