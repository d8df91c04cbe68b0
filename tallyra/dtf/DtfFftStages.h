#pragma once

// The transform's halves for the chirp-Z transform, which multiplies two spectra point by point
// and so never needs them in natural order. n is a power of two of at least 2.
namespace AW_DTF::dtffft {

// The forward transform, left in bit-reversed order.
void forwardBitReversed(int n, double* re, double* im);
// The inverse transform (with 1/n) of a spectrum in bit-reversed order, in natural order.
void inverseFromBitReversed(int n, double* re, double* im);

} // namespace AW_DTF::dtffft
