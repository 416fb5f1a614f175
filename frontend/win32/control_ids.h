// The window identifiers of a form's controls.
#pragma once

#include <cstddef>

namespace pendulix {

// A control's identifier is its place in the form definition counted from FirstControlId: clear
// of IDOK and IDCANCEL, which the dialog manager sends for Enter and Escape.
inline constexpr int FirstControlId = 100;

constexpr int ControlId(std::size_t definitionIndex) {
    return FirstControlId + static_cast<int>(definitionIndex);
}

}  // namespace pendulix
