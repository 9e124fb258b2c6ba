#pragma once
// What the terminal host translates between a terminal and the PC, kept free
// of curses so it can be tested, one concern a header: keys, escape
// sequences, colours, mouse events and the screen sent to the terminal.
#include "host/colour_mapping.h"
#include "host/escape_reader.h"
#include "host/mouse_tracker.h"
#include "host/pc_keys.h"
#include "host/screen_diff.h"
