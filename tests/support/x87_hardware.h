// Test support: the x87's own 80-bit long double as an oracle for the software extended real.
#pragma once

#include <cfenv>
#include <cstring>
#include <limits>

#include <pendulix/extended.h>

namespace pendulix {

constexpr bool HardwareIsX87Extended = std::numeric_limits<long double>::digits == 64 &&
                                       std::numeric_limits<long double>::max_exponent == 16384;

inline long double ToHardware(Extended value) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value.Significand, 8);
    std::memcpy(bytes + 8, &value.SignExponent, 2);
    long double result;
    std::memcpy(&result, bytes, sizeof result);
    return result;
}

inline Extended FromHardware(long double value) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof value);
    Extended result;
    std::memcpy(&result.Significand, bytes, 8);
    std::memcpy(&result.SignExponent, bytes + 8, 2);
    return result;
}

// The fault flags the hardware raised since the last feclearexcept.
inline FloatFaults HardwareFaults() {
    FloatFaults faults = FaultNone;
    if (std::fetestexcept(FE_INVALID))
        faults |= FaultInvalid;
    if (std::fetestexcept(FE_DIVBYZERO))
        faults |= FaultDivideByZero;
    if (std::fetestexcept(FE_OVERFLOW))
        faults |= FaultOverflow;
    if (std::fetestexcept(FE_UNDERFLOW))
        faults |= FaultUnderflow;
    if (std::fetestexcept(FE_INEXACT))
        faults |= FaultInexact;
    return faults;
}

}  // namespace pendulix
