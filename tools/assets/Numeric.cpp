// Range reduction and short Taylor series; accurate far beyond what 16-bit samples can show.
#include "Numeric.h"

#include <cmath>

namespace assets {

namespace {

constexpr double kLn2 = 0.69314718055994530942;

// Sine of x for |x| <= pi/2.
double SineSeries(double x)
{
    const double x2 = x * x;
    double term = x;
    double sum = x;
    for (int n = 1; n <= 7; ++n) {
        term *= -x2 / ((2.0 * n) * (2.0 * n + 1.0));
        sum += term;
    }
    return sum;
}

} // namespace

double SineTurns(double turns)
{
    double t = turns - std::floor(turns); // [0, 1)
    // Fold onto [-1/4, 1/4] turn, where the series converges fast.
    if (t > 0.75)
        t -= 1.0;
    else if (t > 0.25)
        t = 0.5 - t;
    return SineSeries(t * 2.0 * kPi);
}

double Exp(double x)
{
    if (x < -700.0)
        return 0.0;
    const double k = std::nearbyint(x / kLn2);
    const double r = x - k * kLn2; // |r| <= ln2 / 2
    double term = 1.0;
    double sum = 1.0;
    for (int n = 1; n <= 14; ++n) {
        term *= r / n;
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

double Exp2(double x)
{
    return Exp(x * kLn2);
}

} // namespace assets
