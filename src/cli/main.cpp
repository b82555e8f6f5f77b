#include <iostream>
#include <string>
#include <vector>

#include "cli/report.h"

int main(int argc, char** argv) {
    return cli::RunReport(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
