#pragma once

#include <QString>

// A whole spectrogram text trace is 1.6 MB, too big an input to mutate: its keys, its first
// level lines and its stamp lines keep every kind of its lines. False when the file cannot be
// read or rewritten.
bool shortenSpectrogramText(const QString& path);
