#include "aero/error.h"

namespace aero {

std::string withText(std::string_view pattern, std::string_view text) {
    // A NUL would end the message where what() is read as a C string: it is shown as "\0" instead.
    std::string shown;
    for (char c : text) c == '\0' ? shown += "\\0" : shown += c;
    std::string out(pattern);
    if (auto at = out.find("%s"); at != std::string::npos) out.replace(at, 2, shown);
    return out;
}

}  // namespace aero
