#pragma once

#include <cmath>

namespace AW_DTF {

// How often the phase recurrences are recomputed exactly, so that they cannot drift.
inline constexpr int ResyncInterval = 20;

// cos and sin of scale * (offset + j * step) for j = 0, 1, 2 ... in turn: exact at every
// ResyncInterval-th j, advanced by one complex multiplication in between.
class PhaseRotation
{
public:
    PhaseRotation(double scale, double offset, double step)
        : scale_(scale)
        , offset_(offset)
        , step_(step)
        , stepCos_(std::cos(scale * step))
        , stepSin_(std::sin(scale * step))
    {
        resync();
    }

    double cosine() const { return cos_; }
    double sine() const { return sin_; }

    void advance()
    {
        if (++index_ % ResyncInterval == 0) {
            resync();
            return;
        }
        const double c = stepCos_ * cos_ - stepSin_ * sin_;
        sin_ = stepCos_ * sin_ + stepSin_ * cos_;
        cos_ = c;
    }

private:
    void resync()
    {
        const double angle = scale_ * (offset_ + index_ * step_);
        cos_ = std::cos(angle);
        sin_ = std::sin(angle);
    }

    double scale_;
    double offset_;
    double step_;
    double stepCos_;
    double stepSin_;
    int index_ = 0;
    double cos_ = 1;
    double sin_ = 0;
};

} // namespace AW_DTF
