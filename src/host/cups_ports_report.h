#pragma once
// What each port name resolves to, for `pronset4 --ports`: every name bound
// in the ports files and the one in SETUP.DAT, each to its CUPS queue (and
// the queue's state), its device, its plain file, or nothing.
#include <functional>
#include <optional>
#include <string>

#include "host/dos_files.h"
#include "host/ports_file.h"

namespace host {

// The template of a sheet printer binding in words ("Avery L7160 (A4, 21
// labels)"), or why there is none, with `found` false.
using SheetTemplateText = std::function<std::string(const PortBindingLine& binding, bool& found)>;

// The report, a line for each port and one for each faulty line of the
// files. `setupPort` is the port of SETUP.DAT, nothing when there is no
// such file; plain files are files of `files`' directory. Sheet printers
// are described through `templates`; without it they go nowhere.
std::string PortsReport(const PortBindings& bindings, const std::optional<std::string>& setupPort, DosFiles& files,
                        const SheetTemplateText& templates = {});

// Whether a sound line binds a sheet printer that cannot be made: its
// template is not found, or there are no `templates` (no sheets in this build).
bool SheetPrintersMissing(const PortBindings& bindings, const SheetTemplateText& templates);

// The first line of SETUP.DAT in `files`' directory, as the label program
// reads it (five characters at most); nothing when the file is missing.
std::optional<std::string> SetupPortName(DosFiles& files);

}  // namespace host
