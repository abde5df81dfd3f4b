/*
 * Wraps long double division, logarithms, exponential and power so that a result without a value
 * raises the fitting EMathError: EZeroDivide, EInvalidOp or EOverflow. Infinite or NaN operands
 * pass through without raising.
 */
#include "model/Extended.h"

#include "model/FloatError.h"

#include <cmath>

namespace {

// An infinite result is an overflow only when it did not come from an infinite operand.
long double CheckFinite(long double result, bool operandsFinite) {
    if (std::isinf(result) && operandsFinite)
        throw EOverflow();
    return result;
}

void CheckLogArgument(long double x) {
    if (x == 0)
        throw EZeroDivide();
    if (x < 0)
        throw EInvalidOp();
}

} // namespace

long double Divide(long double dividend, long double divisor) {
    // 0/0 is invalid; a NaN dividend over zero falls through and yields NaN.
    if (divisor == 0) {
        if (dividend == 0)
            throw EInvalidOp();
        if (!std::isnan(dividend))
            throw EZeroDivide();
    }
    return CheckFinite(dividend / divisor, std::isfinite(dividend) && std::isfinite(divisor));
}

long double Ln(long double x) {
    CheckLogArgument(x);
    return std::log(x);
}

long double Log10(long double x) {
    CheckLogArgument(x);
    return std::log10(x);
}

long double Exp(long double x) {
    return CheckFinite(std::exp(x), std::isfinite(x));
}

long double Power(long double base, long double exponent) {
    // A zero base gives 0 for any exponent, even 0 or a negative one.
    if (base == 0)
        return 0;
    // A negative base raises EInvalidOp in Ln; otherwise this is exp(exponent × ln base), so
    // Power(2, 3) gives exp(3 × 0.693…) = 8.
    const long double logBase = Ln(base);
    return Exp(CheckFinite(exponent * logBase, std::isfinite(exponent) && std::isfinite(logBase)));
}

void RaiseOverflow() {
    throw EOverflow();
}
