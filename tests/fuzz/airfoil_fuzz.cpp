// Any bytes give an airfoil or one of the program's own refusals, naming a line of the file. An
// accepted airfoil has finite values, a thickness that is one, and both surfaces long enough.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "aero/error.h"
#include "catalogue/airfoil_coordinates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace catalogue::airfoil;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const Coordinates c = ReadCoordinates(bytes);
        const Surfaces s = Normalise(c.loop);
        if (s.upper.size() < 2 || s.lower.size() < 2) std::abort();
        if (s.upper.front().x != 0 || s.lower.front().x != 0) std::abort();
        const Values v = Analyse(s);
        for (const double x : {v.alpha0Deg, v.cm0, v.thickness, v.thicknessX, v.camber, v.camberX})
            if (!std::isfinite(x)) std::abort();
        if (v.thickness < 0 || v.thicknessX < 0 || v.thicknessX > 1 || v.camberX < 0 || v.camberX > 1)
            std::abort();
    } catch (const aero::Error& e) {
        const std::string_view message = e.what();
        if (message.empty()) std::abort();
        if (size <= MaxFileBytes && !message.starts_with("Ligne ")) std::abort();
    }
    return 0;
}
