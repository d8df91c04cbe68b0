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
    // For the stage pairs of quarter q, at [q, 2q): exp(+i 2 pi 3j / (4q)), the product of
    // stage 2q's and stage q's twiddle j, and its conjugate.
    std::vector<double> cubeRe;
    std::vector<double> cubeIm;
    std::vector<double> cubeConjugateIm;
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
    tables->cubeRe.assign(n, 0.0);
    tables->cubeIm.assign(n, 0.0);
    tables->cubeConjugateIm.assign(n, 0.0);
    for (int q = 1; 4 * q <= n; q *= 2) {
        for (int j = 0; j < q; ++j) {
            const double ar = tables->twiddleRe[2 * q + j];
            const double ai = tables->twiddleIm[2 * q + j];
            const double br = tables->twiddleRe[q + j];
            const double bi = tables->twiddleIm[q + j];
            tables->cubeRe[q + j] = ar * br - ai * bi;
            tables->cubeIm[q + j] = ar * bi + ai * br;
            tables->cubeConjugateIm[q + j] = -tables->cubeIm[q + j];
        }
    }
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

// The radix-4 butterflies of one group of four quarters of length q, which never overlap:
// natural order in, bit-reversed out. The twiddles are w1 = W^j (stage 2q's), w2 = W^2j
// (stage q's) and w3 = W^3j, with W the 4q-th root of one; turn is 1 forward (the twiddles
// conjugated), -1 inverse.
[[gnu::always_inline]] inline void frequencyQuarters(double* __restrict r0, double* __restrict i0,
    double* __restrict r1, double* __restrict i1, double* __restrict r2, double* __restrict i2,
    double* __restrict r3, double* __restrict i3, const double* __restrict w1Re,
    const double* __restrict w1Im, const double* __restrict w2Re, const double* __restrict w2Im,
    const double* __restrict w3Re, const double* __restrict w3Im, double turn, int q)
{
    for (int j = 0; j < q; ++j) {
        const double ar = r0[j] + r2[j];
        const double ai = i0[j] + i2[j];
        const double cr = r0[j] - r2[j];
        const double ci = i0[j] - i2[j];
        const double br = r1[j] + r3[j];
        const double bi = i1[j] + i3[j];
        // (x1 - x3) times -i forward, +i inverse.
        const double dr = turn * (i1[j] - i3[j]);
        const double di = -turn * (r1[j] - r3[j]);
        r0[j] = ar + br;
        i0[j] = ai + bi;
        const double er = ar - br;
        const double ei = ai - bi;
        r1[j] = er * w2Re[j] - ei * w2Im[j];
        i1[j] = er * w2Im[j] + ei * w2Re[j];
        const double fr = cr + dr;
        const double fi = ci + di;
        r2[j] = fr * w1Re[j] - fi * w1Im[j];
        i2[j] = fr * w1Im[j] + fi * w1Re[j];
        const double gr = cr - dr;
        const double gi = ci - di;
        r3[j] = gr * w3Re[j] - gi * w3Im[j];
        i3[j] = gr * w3Im[j] + gi * w3Re[j];
    }
}

// The same transposed: bit-reversed order in, natural out.
[[gnu::always_inline]] inline void timeQuarters(double* __restrict r0, double* __restrict i0,
    double* __restrict r1, double* __restrict i1, double* __restrict r2, double* __restrict i2,
    double* __restrict r3, double* __restrict i3, const double* __restrict w1Re,
    const double* __restrict w1Im, const double* __restrict w2Re, const double* __restrict w2Im,
    const double* __restrict w3Re, const double* __restrict w3Im, double turn, int q)
{
    for (int j = 0; j < q; ++j) {
        const double tr = r1[j] * w2Re[j] - i1[j] * w2Im[j];
        const double ti = r1[j] * w2Im[j] + i1[j] * w2Re[j];
        const double ur = r2[j] * w1Re[j] - i2[j] * w1Im[j];
        const double ui = r2[j] * w1Im[j] + i2[j] * w1Re[j];
        const double vr = r3[j] * w3Re[j] - i3[j] * w3Im[j];
        const double vi = r3[j] * w3Im[j] + i3[j] * w3Re[j];
        const double ar = r0[j] + tr;
        const double ai = i0[j] + ti;
        const double br = r0[j] - tr;
        const double bi = i0[j] - ti;
        const double cr = ur + vr;
        const double ci = ui + vi;
        // (u - v) times -i forward, +i inverse.
        const double dr = turn * (ui - vi);
        const double di = -turn * (ur - vr);
        r0[j] = ar + cr;
        i0[j] = ai + ci;
        r2[j] = ar - cr;
        i2[j] = ai - ci;
        r1[j] = br + dr;
        i1[j] = bi + di;
        r3[j] = br - dr;
        i3[j] = bi - di;
    }
}

// Two stages in one pass over groups of 4q, each element loaded and stored once for both: in
// frequency h = 2q then h = q, in time h = q then h = 2q.
DTF_VECTOR_CLONES void stagePair(double* re, double* im, int n, bool inTime, const double* __restrict w1Re,
    const double* __restrict w1Im, const double* __restrict w2Re, const double* __restrict w2Im,
    const double* __restrict w3Re, const double* __restrict w3Im, double turn, int q)
{
    for (int start = 0; start < n; start += 4 * q) {
        double* r = re + start;
        double* i = im + start;
        if (inTime)
            timeQuarters(r, i, r + q, i + q, r + 2 * q, i + 2 * q, r + 3 * q, i + 3 * q, w1Re, w1Im, w2Re,
                w2Im, w3Re, w3Im, turn, q);
        else
            frequencyQuarters(r, i, r + q, i + q, r + 2 * q, i + 2 * q, r + 3 * q, i + 3 * q, w1Re, w1Im,
                w2Re, w2Im, w3Re, w3Im, turn, q);
    }
}

// The stage pair of quarter q with the length's tables.
void tablePair(const LengthTables& tables, double* re, double* im, int n, int q, bool forward, bool inTime)
{
    const double* wIm = forward ? tables.conjugateIm.data() : tables.twiddleIm.data();
    const double* cubeIm = forward ? tables.cubeConjugateIm.data() : tables.cubeIm.data();
    stagePair(re, im, n, inTime, tables.twiddleRe.data() + 2 * q, wIm + 2 * q, tables.twiddleRe.data() + q,
        wIm + q, tables.cubeRe.data() + q, cubeIm + q, forward ? 1.0 : -1.0, q);
}

// The two stages of h = 1 and 2 together: four-point transforms whose twiddles are 1 and -i
// (forward) or +i (inverse), so no multiplication is needed. In frequency the points come in
// natural order and leave bit-reversed (0, 2, 1, 3); in time the other way round.
DTF_VECTOR_CLONES void fourPointStages(double* re, double* im, int n, bool forward, bool inTime)
{
    const double turn = forward ? 1.0 : -1.0;
    const int in1 = inTime ? 2 : 1;
    const int in2 = 3 - in1;
    for (int i = 0; i < n; i += 4) {
        const double ar = re[i] + re[i + in2];
        const double ai = im[i] + im[i + in2];
        const double cr = re[i] - re[i + in2];
        const double ci = im[i] - im[i + in2];
        const double br = re[i + in1] + re[i + 3];
        const double bi = im[i + in1] + im[i + 3];
        // (x1 - x3) times -i forward, +i inverse.
        const double dr = turn * (im[i + in1] - im[i + 3]);
        const double di = -turn * (re[i + in1] - re[i + 3]);
        re[i] = ar + br;
        im[i] = ai + bi;
        // X2 and X1 swap places between the orders.
        re[i + in1] = ar - br;
        im[i + in1] = ai - bi;
        re[i + in2] = cr + dr;
        im[i + in2] = ci + di;
        re[i + 3] = cr - dr;
        im[i + 3] = ci - di;
    }
}

// The stage of h = 1 has the twiddle 1 and is the same in both decimations; only a length of 2
// needs it alone.
void unitStage(double* re, double* im, int n)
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

// The decimation-in-frequency stages: natural order in, bit-reversed order out. An odd count of
// stages starts with one stage alone; the rest go in pairs, the last pair without twiddles.
void frequencyStages(const LengthTables& tables, int n, double* re, double* im, bool forward)
{
    if (n == 2) {
        unitStage(re, im, n);
        return;
    }
    const double* wRe = tables.twiddleRe.data();
    const double* wIm = forward ? tables.conjugateIm.data() : tables.twiddleIm.data();
    int h = n / 2;
    if (levelsOf(n) % 2 == 1) {
        frequencyStage(re, im, n, h, wRe + h, wIm + h);
        h /= 2;
    }
    for (; h > 2; h /= 4)
        tablePair(tables, re, im, n, h / 2, forward, false);
    fourPointStages(re, im, n, forward, false);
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
    if (n == 2) {
        unitStage(re, im, n);
        scale(n, re, im);
        return;
    }
    const LengthTables& tables = tablesFor(levelsOf(n));
    const double* wRe = tables.twiddleRe.data();
    const double* wIm = tables.twiddleIm.data();
    fourPointStages(re, im, n, false, true);
    int h = 4;
    for (; 4 * h <= n; h *= 4)
        tablePair(tables, re, im, n, h, false, true);
    if (h < n)
        timeStage(re, im, n, h, wRe + h, wIm + h);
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
