#pragma once
// What each port name resolves to, for `pronset4 --ports`: every name bound
// in the ports files and the one in SETUP.DAT, each to its CUPS queue (and
// the queue's state), its device, its plain file, or nothing.
#include <optional>
#include <string>

#include "host/dos_files.h"
#include "host/ports_file.h"

namespace host {

// The report, a line for each port and one for each faulty line of the
// files. `setupPort` is the port of SETUP.DAT, nothing when there is no
// such file; plain files are files of `files`' directory.
std::string PortsReport(const PortBindings& bindings, const std::optional<std::string>& setupPort, DosFiles& files);

// The first line of SETUP.DAT in `files`' directory, as the label program
// reads it (five characters at most); nothing when the file is missing.
std::optional<std::string> SetupPortName(DosFiles& files);

}  // namespace host
