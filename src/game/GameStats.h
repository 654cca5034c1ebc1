#pragma once

namespace cw {

/// What is counted across shifts, for the trophies.
struct GameStats {
    void incComboCheckoutChain() { ++comboCheckoutChain; }
    void resetComboCheckoutChain() { comboCheckoutChain = 0; }

    /// The checkouts of three or more patients since the last one of two.
    int comboCheckoutChain = 0;
};

}  // namespace cw
