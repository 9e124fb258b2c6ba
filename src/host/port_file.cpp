/*
 * Reads the port name from SETUP.DAT and returns its DOS form only if BindPort takes it for a
 * plain file.
 */
#include "host/port_file.h"

#include "host/printer_device.h"

namespace host {

std::optional<std::string> PortFileName(DosFiles& files) {
  const auto setup = files.OpenText("SETUP.DAT");
  if (!setup) return std::nullopt;
  const std::string port = setup->Reader().ReadLine(5);
  if (BindPort(port).kind != PortBinding::Kind::PlainFile) return std::nullopt;
  return DosFiles::DosName(port);
}

}  // namespace host
