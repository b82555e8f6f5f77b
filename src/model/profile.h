#pragma once

#include <array>
#include <string>

namespace model {

// One airfoil as the four texts of its catalogue line, kept as read; they are converted to numbers
// only where the computation uses them.
struct ProfileRecord {
    enum Field { Name = 0, Alpha0 = 1, Cm0 = 2, CzMax = 3 };
    std::array<std::string, 4> text;

    const std::string& operator[](int field) const { return text[field]; }
    std::string& operator[](int field) { return text[field]; }
    friend bool operator==(const ProfileRecord&, const ProfileRecord&) = default;
};

// The airfoil the program falls back on when the catalogue has none to give.
inline ProfileRecord BuiltInProfile() { return {{"PassePartout", "-3", "-0.07", "1"}}; }

}  // namespace model
