#include "aero/error.h"

namespace aero {

std::string withText(std::string_view pattern, std::string_view text) {
    std::string out(pattern);
    if (auto at = out.find("%s"); at != std::string::npos) out.replace(at, 2, text);
    return out;
}

}  // namespace aero
