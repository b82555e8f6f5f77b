// The two number grammars agree where both accept, and what they give formats and reads back.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "aero/error.h"
#include "model/format.h"
#include "model/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto strict = model::StrictNumber(text);
    if (model::IsNumber(text) != strict.has_value()) std::abort();
    if (model::IsNonZeroNumber(text) != (strict && *strict != 0)) std::abort();
    double lenient = 0;
    bool converted = false;
    try {
        lenient = model::TextToReal(text);
        converted = true;
    } catch (const aero::Error&) {
    }
    if (strict && !std::isfinite(*strict)) std::abort();
    if (converted && !std::isfinite(lenient)) std::abort();
    // A strict number with a digit before any exponent is also a lenient one, with the same value.
    if (strict && converted && !(*strict == lenient)) std::abort();
    if (converted) {
        for (int n : {2, 3, 6, 15, 18}) {
            const std::string shown = model::FormatGeneral(lenient, n);
            const double back = model::TextToReal(shown);
            if (n == 18 && back != lenient) std::abort();
            if (std::fabs(back - lenient) > std::fabs(lenient) * 1e-1) std::abort();
        }
    }
    return 0;
}
