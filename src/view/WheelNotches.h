#pragma once

// Adds up the turns of a mouse wheel into whole notches. A notch is 120 eighths
// of a degree; wheels that turn in finer steps report parts of it, which count
// once they make a whole one. A turn the other way drops what was left over.
class CWheelNotches {
public:
    static constexpr int kNotch = 120;

    // The whole notches made with this turn: positive away from the user.
    int Add(int delta)
    {
        if ((delta > 0 && m_rest < 0) || (delta < 0 && m_rest > 0))
            m_rest = 0;
        const long long turned = m_rest + static_cast<long long>(delta);
        m_rest = static_cast<int>(turned % kNotch);
        return static_cast<int>(turned / kNotch);
    }

private:
    int m_rest = 0;
};
