#include "AW_DTF.h"
#include "DtfFftStages.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace AW_DTF {

namespace dtffft {

namespace {

// Lengths up to 2^15, the largest power of two a 16-bit count holds.
constexpr int MaxLevels = 15;

// What one length needs and keeps between calls: the twiddles exp(+i 2 pi j / (2h)) of every
// stage, stage h at [h, 2h), and the swaps that put the result in natural order.
struct LengthTables
{
    std::vector<double> twiddleRe;
    std::vector<double> twiddleIm;
    // The conjugates, for the forward direction.
    std::vector<double> conjugateIm;
    // The pairs (i, r) with r, the bit-reversed i, above i: the swaps of the reordering.
    std::vector<std::pair<std::uint16_t, std::uint16_t>> swaps;
};

// The twiddles come from the half-angle cosines c(l) = cos(pi / 2^l) and sines by one complex
// multiplication per set bit of j, as the transform has always built them; made once per length.
std::unique_ptr<LengthTables> makeTables(int levels)
{
    std::array<double, MaxLevels + 1> c {};
    std::array<double, MaxLevels + 1> s {};
    c[1] = 0;
    s[1] = 1;
    for (int l = 2; l <= levels; ++l) {
        c[l] = std::sqrt((c[l - 1] + 1) / 2);
        s[l] = s[l - 1] / (2 * c[l]);
    }
    const int n = 1 << levels;
    auto tables = std::make_unique<LengthTables>();
    tables->twiddleRe.assign(n, 0.0);
    tables->twiddleIm.assign(n, 0.0);
    for (int h = 1, level = 1; h < n; h *= 2, ++level) {
        for (int j = 0; j < h; ++j) {
            double wr = 1;
            double wi = 0;
            for (int bits = j, p = 1; bits != 0; bits >>= 1, ++p) {
                if ((bits & 1) == 0)
                    continue;
                const double r = wr * c[level - p] - wi * s[level - p];
                wi = wr * s[level - p] + wi * c[level - p];
                wr = r;
            }
            tables->twiddleRe[h + j] = wr;
            tables->twiddleIm[h + j] = wi;
        }
    }
    tables->conjugateIm.resize(n);
    for (int i = 0; i < n; ++i)
        tables->conjugateIm[i] = -tables->twiddleIm[i];
    for (int i = 0; i < n; ++i) {
        int r = 0;
        for (int bit = 0; bit < levels; ++bit)
            r |= ((i >> bit) & 1) << (levels - 1 - bit);
        if (r > i)
            tables->swaps.emplace_back(static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(r));
    }
    return tables;
}

const LengthTables& tablesFor(int levels)
{
    thread_local std::array<std::unique_ptr<LengthTables>, MaxLevels + 1> cache;
    std::unique_ptr<LengthTables>& entry = cache[levels];
    if (!entry)
        entry = makeTables(levels);
    return *entry;
}

// Where the processor has them, wider vectors and fused multiply-adds do the butterflies; the
// loader picks the clone.
#define DTF_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))

// The butterflies of one group: a and b are the group's two halves, which never overlap.
[[gnu::always_inline]] inline void butterflies(double* __restrict aRe, double* __restrict aIm,
    double* __restrict bRe, double* __restrict bIm, const double* __restrict wRe,
    const double* __restrict wIm, int h)
{
    for (int j = 0; j < h; ++j) {
        const double dr = aRe[j] - bRe[j];
        const double di = aIm[j] - bIm[j];
        aRe[j] += bRe[j];
        aIm[j] += bIm[j];
        bRe[j] = dr * wRe[j] - di * wIm[j];
        bIm[j] = dr * wIm[j] + di * wRe[j];
    }
}

// The butterflies of one decimation-in-time group: b is turned first, then added and subtracted.
[[gnu::always_inline]] inline void timeButterflies(double* __restrict aRe, double* __restrict aIm,
    double* __restrict bRe, double* __restrict bIm, const double* __restrict wRe,
    const double* __restrict wIm, int h)
{
    for (int j = 0; j < h; ++j) {
        const double tr = bRe[j] * wRe[j] - bIm[j] * wIm[j];
        const double ti = bRe[j] * wIm[j] + bIm[j] * wRe[j];
        bRe[j] = aRe[j] - tr;
        bIm[j] = aIm[j] - ti;
        aRe[j] += tr;
        aIm[j] += ti;
    }
}

// One stage of half-size h over n elements, with the stage's twiddles: decimation in frequency
// (natural order in) or in time (bit-reversed order in).
DTF_VECTOR_CLONES void frequencyStage(
    double* re, double* im, int n, int h, const double* wRe, const double* wIm)
{
    for (int start = 0; start < n; start += 2 * h)
        butterflies(re + start, im + start, re + start + h, im + start + h, wRe, wIm, h);
}

DTF_VECTOR_CLONES void timeStage(double* re, double* im, int n, int h, const double* wRe, const double* wIm)
{
    for (int start = 0; start < n; start += 2 * h)
        timeButterflies(re + start, im + start, re + start + h, im + start + h, wRe, wIm, h);
}

// The stage of h = 1 has the twiddle 1 and is the same in both decimations.
DTF_VECTOR_CLONES void unitStage(double* re, double* im, int n)
{
    for (int i = 0; i < n; i += 2) {
        const double dr = re[i] - re[i + 1];
        const double di = im[i] - im[i + 1];
        re[i] += re[i + 1];
        im[i] += im[i + 1];
        re[i + 1] = dr;
        im[i + 1] = di;
    }
}

int levelsOf(int n)
{
    int levels = 0;
    for (int a = n; a > 1; a /= 2)
        ++levels;
    return levels;
}

// The decimation-in-frequency stages: natural order in, bit-reversed order out.
void frequencyStages(const LengthTables& tables, int n, double* re, double* im, bool forward)
{
    const double* wIm = forward ? tables.conjugateIm.data() : tables.twiddleIm.data();
    for (int h = n / 2; h > 1; h /= 2)
        frequencyStage(re, im, n, h, tables.twiddleRe.data() + h, wIm + h);
    unitStage(re, im, n);
}

void scale(int n, double* re, double* im)
{
    const double factor = 1.0 / n;
    for (int i = 0; i < n; ++i) {
        re[i] *= factor;
        im[i] *= factor;
    }
}

} // namespace

void forwardBitReversed(int n, double* re, double* im)
{
    frequencyStages(tablesFor(levelsOf(n)), n, re, im, true);
}

void inverseFromBitReversed(int n, double* re, double* im)
{
    const LengthTables& tables = tablesFor(levelsOf(n));
    unitStage(re, im, n);
    for (int h = 2; h < n; h *= 2)
        timeStage(re, im, n, h, tables.twiddleRe.data() + h, tables.twiddleIm.data() + h);
    scale(n, re, im);
}

} // namespace dtffft

void FFT(qint16 direction, qint16 n, std::span<double> re, std::span<double> im)
{
    const int levels = dtffft::levelsOf(n);
    if (n <= 0 || n != (1 << levels) || re.size() < static_cast<std::size_t>(n)
        || im.size() < static_cast<std::size_t>(n))
        return;
    if (n == 1)
        return;
    const dtffft::LengthTables& tables = dtffft::tablesFor(levels);
    dtffft::frequencyStages(tables, n, re.data(), im.data(), direction == FFT_FORWARD);
    for (const auto& [i, r] : tables.swaps) {
        std::swap(re[i], re[r]);
        std::swap(im[i], im[r]);
    }
    if (direction != FFT_FORWARD)
        dtffft::scale(n, re.data(), im.data());
}

} // namespace AW_DTF
