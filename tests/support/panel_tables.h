#pragma once
// Panel tables written as their rows, for tests: {span, root chord, tip chord, sweep} each.

#include <array>
#include <initializer_list>

#include "model/panels.h"

namespace testing_support {

inline model::PanelTable tableOf(std::initializer_list<std::array<double, 4>> rows) {
    model::PanelTable t;
    int r = 0;
    for (const auto& row : rows) {
        ++r;
        for (int c = 1; c <= 4; ++c) t(r, c) = row[c - 1];
    }
    t(0, 0) = r;
    return t;
}

}  // namespace testing_support
