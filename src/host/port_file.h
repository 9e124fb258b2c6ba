#pragma once
// The printer file of a label directory: the plain file the label program
// prints to when SETUP.DAT names a port that is no device.
#include <optional>
#include <string>

#include "host/dos_files.h"

namespace host {

// The DOS name of that file as SETUP.DAT's first line gives it (the port
// name, five characters at most, as the label program reads it); nothing
// when SETUP.DAT is missing or names a device or no file.
std::optional<std::string> PortFileName(DosFiles& files);

}  // namespace host
