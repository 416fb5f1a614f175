#include "current_number_separators.h"

namespace pendulix {

namespace {
NumberSeparators marksInForce = DefaultNumberSeparators;
}

NumberSeparators CurrentNumberSeparators() { return marksInForce; }

void RefreshNumberSeparators() { marksInForce = DefaultNumberSeparators; }

}  // namespace pendulix
