// Compiled, never run: a unit that includes <windows.h> first, with all of its macros (min, max,
// MessageBox, CreateWindow, ...), still compiles every header of the engine, the window rules
// and the Win32 window.
#include <windows.h>

#include <pendulix/calculate.h>
#include <pendulix/current_number_separators.h>
#include <pendulix/entry_text_parser.h>
#include <pendulix/error_message.h>
#include <pendulix/exceptions.h>
#include <pendulix/extended.h>
#include <pendulix/number_separators.h>
#include <pendulix/result_formatter.h>

#include "application.h"
#include "button_keys.h"
#include "control_ids.h"
#include "control_text.h"
#include "exception_guard.h"
#include "form.h"
#include "gdi_fonts.h"
#include "geometry_conversion.h"
#include "rules/application_frame.h"
#include "rules/density_scaling.h"
#include "rules/desktop_placement.h"
#include "rules/form_definition.h"
#include "rules/geometry.h"
#include "rules/icon_directory.h"
#include "rules/keyboard_rules.h"
#include "rules/message_for_display.h"
#include "rules/title.h"
#include "rules/window_layout.h"
#include "system_error.h"
#include "tab_order.h"
#include "unit17.h"
#include "wide_text.h"
#include "window_icon.h"
