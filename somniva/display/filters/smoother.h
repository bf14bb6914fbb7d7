// The first-order smoother q += a (x - q), and the search for its -3 dB points. A frequency w is in
// radians per sample.
#pragma once

#include "somniva/support/maths.h"

namespace somniva {

Extended SmootherGain(Extended a, Extended w);
Extended SmootherLoss(Extended a, Extended w);

// The w in 0..pi or the a in 0..1 at which the gain is -3 dB; -1 when there is none.
double LowPassEdgeFreq(double a);
double LowPassEdgeCoef(double w);
// The same for the loss.
double HighPassEdgeFreq(double a);
double HighPassEdgeCoef(double w);

enum TSmootherEdge { seLowPass, seHighPass };

// Between a filter's parameter in Hz and its coefficient, with w = pi f / fs: f is the width of
// the band from -w to w. Frequencies beyond the search's reach count as the nearest within it, so
// that what is read back always gives the same filter again. 0 Hz is the coefficient 0.
double FreqToValue(TSmootherEdge edge, double sampleFrequency, double frequency);
float ValueToFreq(TSmootherEdge edge, double sampleFrequency, double a);

} // namespace somniva
