/*
 * Sorts a port name into its BIOS status service, then builds the ready and time-out bytes from
 * that same choice, so both follow one layout.
 */
#include "host/printer_port.h"

namespace host {

StatusSource StatusSourceFor(std::string_view portName) {
  if (portName == "LPT2") return {StatusService::Printer, 1};
  if (portName == "COM1") return {StatusService::Communications, 0};
  if (portName == "COM2") return {StatusService::Communications, 1};
  return {StatusService::Printer, 0};
}

std::uint8_t ReadyStatusFor(std::string_view portName) {
  // COM1 gives 0x01 | 0x20 | 0x40 = 0x61; LPT1 gives 0x80 | 0x10 = 0x90.
  return StatusSourceFor(portName).service == StatusService::Communications
             ? static_cast<std::uint8_t>(kLineDataReady | kLineHoldingEmpty | kLineShiftEmpty)
             : static_cast<std::uint8_t>(kPrinterNotBusy | kPrinterSelected);
}

std::uint8_t TimeOutStatusFor(std::string_view portName) {
  return StatusSourceFor(portName).service == StatusService::Communications ? kLineTimeOut : kPrinterTimeOut;
}

}  // namespace host
