#pragma once
// The range rules of a scroll bar, shared by the window's sliders and the headless controls: the
// position always stays within [Min, Max], and a range whose maximum falls below its minimum is
// refused with "Propriété barre de défilement hors limites".

namespace calc {

struct ScrollBar {
    int Min = 0;
    int Max = 100;
    int Position = 0;

    // Each returns true when the position had to move (the moment the slider's change event fires).
    bool setMax(int value);
    bool setMin(int value);
    bool setPosition(int value);

    friend bool operator==(const ScrollBar&, const ScrollBar&) = default;
};

}  // namespace calc
