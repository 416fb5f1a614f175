#include <pendulix/calculate.h>
#include <pendulix/entry_text_parser.h>
#include <pendulix/exceptions.h>
#include <pendulix/result_formatter.h>

namespace pendulix {

namespace {

// Raises the exception for the first fault the calculation does not let pass. Underflow,
// denormal operands and inexact results pass silently.
void RaiseArithmeticFault(FloatFaults faults) {
    if (faults & FaultInvalid)
        throw EInvalidOp(std::u16string(InvalidOpMessage));
    if (faults & FaultDivideByZero)
        throw EZeroDivide(std::u16string(ZeroDivideMessage));
    if (faults & FaultOverflow)
        throw EOverflow(std::u16string(OverflowMessage));
}

}  // namespace

std::u16string CalculateFourthProportional(std::u16string_view textA, std::u16string_view textB,
                                           std::u16string_view textC, NumberSeparators separators) {
    const Extended b = ParseEntryText(textB, separators);
    const Extended c = ParseEntryText(textC, separators);
    // The product is formed and checked before textA is looked at.
    const Flagged<Extended> product = Multiply(b, c);
    RaiseArithmeticFault(product.Faults);
    const Extended a = ParseEntryText(textA, separators);
    const Flagged<Extended> quotient = Divide(product.Value, a);
    RaiseArithmeticFault(quotient.Faults);
    return ResultToText(quotient.Value, separators);
}

}  // namespace pendulix
