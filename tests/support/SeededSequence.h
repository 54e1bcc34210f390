#pragma once

#include <cstdint>

// A 64-bit linear congruential generator: the same numbers from the same seed on
// every platform and library, which the standard distributions do not promise,
// so that a failing case of a randomised test can be found again.
class SeededSequence {
public:
    explicit SeededSequence(std::uint64_t seed) : m_state(seed) {}

    // The high 31 bits of the next state.
    unsigned Next() { return static_cast<unsigned>(Step() >> 33); }
    // A number from 0 up to but not including the bound.
    unsigned Below(unsigned bound) { return Next() % bound; }
    // A number from 0 up to but not including 1, of the high 53 bits of the next state.
    double Fraction() { return static_cast<double>(Step() >> 11) * 0x1p-53; }

private:
    std::uint64_t Step()
    {
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        return m_state;
    }

    std::uint64_t m_state;
};
