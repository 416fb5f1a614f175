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
#include <pendulix/rules/application_frame.h>
#include <pendulix/rules/density_scaling.h>
#include <pendulix/rules/desktop_placement.h>
#include <pendulix/rules/form17.h>
#include <pendulix/rules/form_behaviour.h>
#include <pendulix/rules/form_colours.h>
#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/form_window.h>
#include <pendulix/rules/front_end.h>
#include <pendulix/rules/geometry.h>
#include <pendulix/rules/icon_directory.h>
#include <pendulix/rules/keyboard_rules.h>
#include <pendulix/rules/message_for_display.h>
#include <pendulix/rules/title.h>
#include <pendulix/rules/window_layout.h>

#include "accessibility.h"
#include "application.h"
#include "button_keys.h"
#include "clipboard.h"
#include "colours.h"
#include "control_ids.h"
#include "first_show_placement.h"
#include "fonts.h"
#include "form.h"
#include "geometry_conversion.h"
#include "system_error.h"
#include "text_conversion.h"
#include "unit17.h"
#include "window_icon.h"
