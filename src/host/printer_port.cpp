#include "host/printer_port.h"

namespace host {

StatusSource StatusSourceFor(std::string_view portName) {
  if (portName == "LPT2") return {StatusService::Printer, 1};
  if (portName == "COM1") return {StatusService::Communications, 0};
  if (portName == "COM2") return {StatusService::Communications, 1};
  return {StatusService::Printer, 0};
}

}  // namespace host
