#pragma once

#include <QDir>
#include <QString>

// The .dat samples of the main program's own kinds (return loss, distance-to-fault, cable loss
// and spectrum), made as a capture makes them: the stored plots of the sample analyser and a
// cable-loss sweep decoded by the program's decoders, the distance-to-fault trace by its
// conversion, each written by the .dat writer. false, with the reason on stderr, when one cannot
// be made.
namespace sampledatfiles {

bool write(const QDir& instrumentSamples, const QDir& folder);

} // namespace sampledatfiles
