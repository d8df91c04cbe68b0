#pragma once

// Axis helpers of the screens.
namespace ChartMod {

// A rounded axis from Min to Max and its step. With Rescale, Min and Max take the rounded
// ends; without, they keep their values and only Step is given. An empty or reversed span, and
// one that is not a finite normal single or whose rounded ends would not be, gives -1 to 1 in
// steps of 2.
void NiceScale(float& Min, float& Max, float& Step, bool Rescale);

void SwapSingles(float& A, float& B);

} // namespace ChartMod
