// The software extended real against the x87's 80-bit arithmetic on any pair of encodings:
// bits and fault flags must agree (x86 only).
#include <cfenv>
#include <cmath>
#include <cstdlib>

#include "fuzz_input.h"
#include "x87_hardware.h"

// Decodes an operation and two encodings from the input, runs the operation on the hardware and in
// software, and aborts on any difference so that the fuzzer records the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
#if defined(__x86_64__) || defined(__i386__)
    using namespace pendulix;
    fuzz::FuzzInput input(data, size);
    // A byte of 7 gives 2, addition. Operations 3 and 4 use only the first operand.
    const int operation = input.Byte() % 5;
    const Extended a = input.Encoding(), b = input.Encoding();
    // Volatile keeps the compiler from folding the arithmetic at build time.
    volatile long double x = ToHardware(a), y = ToHardware(b);
    // Cleared after the operands are loaded, so that faults from loading do not count as the
    // operation's.
    std::feclearexcept(FE_ALL_EXCEPT);
    Flagged<Extended> software;
    Extended hardware;
    switch (operation) {
        case 0: {
            volatile long double r = x * y;
            hardware = FromHardware(r);
            software = Multiply(a, b);
            break;
        }
        case 1: {
            volatile long double r = x / y;
            hardware = FromHardware(r);
            software = Divide(a, b);
            break;
        }
        case 2: {
            volatile long double r = x + y;
            hardware = FromHardware(r);
            software = Add(a, b);
            break;
        }
        case 3: {
            volatile long double r = rintl(x);
            hardware = FromHardware(r);
            software = RoundToIntegral(a);
            break;
        }
        default: {
            const long long integer = llrintl(x);
            const Flagged<std::int64_t> converted = ToInt64(a);
            // Both integers are carried as 64-bit patterns in an Extended, so the shared
            // comparison below serves them too; -1 becomes all ones on either side.
            hardware = {0, static_cast<std::uint64_t>(integer)};
            software = {{0, static_cast<std::uint64_t>(converted.Value)}, converted.Faults};
        }
    }
    if (!(hardware == software.Value) || HardwareFaults() != software.Faults)
        std::abort();
#else
    (void)data;
    (void)size;
#endif
    return 0;
}
