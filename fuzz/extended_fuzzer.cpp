// The software extended real against the x87's 80-bit arithmetic on any pair of encodings:
// bits and fault flags must agree (x86 only).
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "fuzz_input.h"

namespace {

using namespace pendulix;

long double ToHardware(Extended value) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value.Significand, 8);
    std::memcpy(bytes + 8, &value.SignExponent, 2);
    long double result;
    std::memcpy(&result, bytes, sizeof result);
    return result;
}

Extended FromHardware(long double value) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof value);
    Extended result;
    std::memcpy(&result.Significand, bytes, 8);
    std::memcpy(&result.SignExponent, bytes + 8, 2);
    return result;
}

FloatFaults HardwareFaults() {
    FloatFaults faults = FaultNone;
    if (std::fetestexcept(FE_INVALID)) faults |= FaultInvalid;
    if (std::fetestexcept(FE_DIVBYZERO)) faults |= FaultDivideByZero;
    if (std::fetestexcept(FE_OVERFLOW)) faults |= FaultOverflow;
    if (std::fetestexcept(FE_UNDERFLOW)) faults |= FaultUnderflow;
    if (std::fetestexcept(FE_INEXACT)) faults |= FaultInexact;
    return faults;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
#if defined(__x86_64__) || defined(__i386__)
    fuzz::FuzzInput input(data, size);
    const int operation = input.Byte() % 5;
    const Extended a = input.Encoding(), b = input.Encoding();
    volatile long double x = ToHardware(a), y = ToHardware(b);
    std::feclearexcept(FE_ALL_EXCEPT);
    Flagged<Extended> software;
    Extended hardware;
    switch (operation) {
        case 0: { volatile long double r = x * y; hardware = FromHardware(r); software = Multiply(a, b); break; }
        case 1: { volatile long double r = x / y; hardware = FromHardware(r); software = Divide(a, b); break; }
        case 2: { volatile long double r = x + y; hardware = FromHardware(r); software = Add(a, b); break; }
        case 3: { volatile long double r = rintl(x); hardware = FromHardware(r); software = RoundToIntegral(a); break; }
        default: {
            const long long integer = llrintl(x);
            const Flagged<std::int64_t> converted = ToInt64(a);
            hardware = {0, static_cast<std::uint64_t>(integer)};
            software = {{0, static_cast<std::uint64_t>(converted.Value)}, converted.Faults};
        }
    }
    if (!(hardware == software.Value) || HardwareFaults() != software.Faults) std::abort();
#else
    (void)data;
    (void)size;
#endif
    return 0;
}
