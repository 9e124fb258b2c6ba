#pragma once
// What DOS and the PC BIOS gave the program, bundled: one real host on a
// terminal, one scripted host for tests.
#include "host/clock.h"
#include "host/dos_files.h"
#include "host/keyboard.h"
#include "host/mouse.h"
#include "host/printer_port.h"
#include "host/text_console.h"

namespace host {

struct Host {
  TextConsole& console;
  Keyboard& keyboard;
  Mouse& mouse;
  Clock& clock;
  Speaker& speaker;
  DosFiles& files;
  PrinterPort& printer;
};

}  // namespace host
