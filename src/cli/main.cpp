#include <iostream>
#include <string>
#include <vector>

#include "cli/report.h"
#include "cli/template_process.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return cli::RunReport(arguments, std::cout, std::cerr, cli::RunTemplateProgram);
}
