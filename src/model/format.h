#pragma once

#include <string>

namespace model {

// The general number format with n significant digits (n from 1 to 18) used for every number the
// program shows: the value's decimal digits taken to 18 significant figures, rounded half up to n,
// trailing zeros dropped; fixed form unless the exponent calls for "1.2E2" / "1.2E-5".
// Examples: (0.7, 15) "0.7", (2.45, 2) "2.5", (120, 3) "120", (123, 2) "1.2E2", (0.000123, 2)
// "0.00012", (0.0000123, 2) "1.2E-5", (-8.46, 2) "-8.5".
std::string FormatGeneral(double value, int n);

}  // namespace model
