/*
 * Chooses the NaN an operation returns for NaN or unsupported operands, and whether the invalid
 * fault goes with it.
 */
#include "extended_internal.h"

namespace pendulix::internal {

Flagged<Extended> PropagateNaN(Extended a, Extended b) {
    if (a.IsUnsupported() || b.IsUnsupported())
        return {Extended::DefaultNaN(), FaultInvalid};
    const FloatFaults faults = (IsSignalingNaN(a) || IsSignalingNaN(b)) ? FaultInvalid : FaultNone;
    // Callers must pass at least one NaN or unsupported operand, so if a is no NaN here, b is one.
    if (!a.IsNaN())
        return {{b.SignExponent, b.Significand | Extended::QuietNaNBit}, faults};
    if (!b.IsNaN())
        return {{a.SignExponent, a.Significand | Extended::QuietNaNBit}, faults};
    // A quiet NaN wins over a signalling one; of two of the same kind, the larger significand.
    if (IsSignalingNaN(a) != IsSignalingNaN(b)) {
        // The quiet NaN goes back unchanged, but the signalling one has already put the invalid
        // fault in faults.
        const Extended quiet = IsSignalingNaN(a) ? b : a;
        return {quiet, faults};
    }
    // Both are of one kind here, so setting the quiet bit leaves their order unchanged.
    const std::uint64_t quietA = a.Significand | Extended::QuietNaNBit,
                        quietB = b.Significand | Extended::QuietNaNBit;
    if (quietA != quietB) {
        return quietA > quietB ? Flagged<Extended>{{a.SignExponent, quietA}, faults}
                               : Flagged<Extended>{{b.SignExponent, quietB}, faults};
    }
    // Equal significands: the positive one.
    return {{static_cast<std::uint16_t>(a.SignExponent & b.SignExponent), quietA}, faults};
}

Flagged<Extended> PropagateNaN(Extended a) {
    if (a.IsUnsupported())
        return {Extended::DefaultNaN(), FaultInvalid};
    return {{a.SignExponent, a.Significand | Extended::QuietNaNBit},
            IsSignalingNaN(a) ? FaultInvalid : FaultNone};
}

}  // namespace pendulix::internal
