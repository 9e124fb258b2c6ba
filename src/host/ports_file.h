#pragma once
// The ports file: which port names of the label program go to a CUPS
// queue, and which to a sheet printer. Lines such as
//   LPT1 = cups:Epson_LX-350                  ("cups:" alone is the default queue)
//   LPT2 = sheets:L7160 cups:Office_Laser     (labels laid on a template, sent as PDF)
//   LPT3 = sheets:5160 file:labels.pdf continue
// "#" starts a comment, blank lines are skipped. The
// user's file ($XDG_CONFIG_HOME/pronset4/ports, else ~/.config/...) and
// the machine's (/etc/pronset4/ports) are both read; for a name bound in
// both, the user's line wins.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Where a binding was written: the file and its line (from 1).
struct PortsFilePlace {
  std::string file;
  int line = 0;
};

// A port that lays its print jobs onto label sheets: the template, and
// where the PDF goes (a CUPS queue, or a file of the working directory).
struct SheetPrinterBinding {
  std::string templateName;     // as written after "sheets:", looked up as pronset4-sheets does
  std::string file;             // the PDF file's name; empty when the PDF goes to the queue
  bool continueSheets = false;  // the next job starts on the next free label of the last sheet
};

// What one port name is bound to.
struct PortBindingLine {
  std::string port;                           // as written, compared exactly with the settings' port name
  std::string queue;                          // the CUPS queue; empty for the default queue
  std::optional<SheetPrinterBinding> sheets;  // set when the port lays labels on sheets
  std::string problem;                        // why the line binds nothing usable; empty when it is sound
  PortsFilePlace place;
};

// The value of a sound binding as a ports file writes it ("cups:Office",
// "sheets:L7160 file:labels.pdf continue").
std::string BindingValue(const PortBindingLine& binding);

// A line that names no port at all, kept so it can be reported.
struct PortsFileFault {
  std::string problem;
  PortsFilePlace place;
};

// The lines of one file, in order.
struct PortsFileLines {
  std::vector<PortBindingLine> bindings;
  std::vector<PortsFileFault> faults;
};

// Reads the text of a ports file; `file` names it in the places.
PortsFileLines ParsePortsFile(std::string_view text, const std::string& file);

// Every port name bound by the files, the machine's read first and the
// user's over it; within one file a later line for a name wins.
struct PortBindings {
  std::map<std::string, PortBindingLine> byPort;
  std::vector<PortsFileFault> faults;  // of both files
  std::vector<std::string> filesRead;  // the files that exist and were read

  // The binding of a port name, or nothing when it is not in the files.
  const PortBindingLine* Find(const std::string& port) const;
  // A line of the files is faulty: it names no port, or binds one to nothing usable.
  bool HasFaults() const;
};

// Merges the lines of the machine's file and then the user's.
PortBindings MergePortsFiles(const std::vector<PortsFileLines>& machineThenUser);

// The user's ports file for these values of XDG_CONFIG_HOME and HOME (either
// may be null): nothing when neither gives an absolute folder.
std::optional<std::string> UserPortsFile(const char* xdgConfigHome, const char* home);

// The machine's ports file.
inline constexpr const char* kMachinePortsFile = "/etc/pronset4/ports";

// Reads the machine's file and the user's, as the environment names it. A
// file that does not exist binds nothing; one that cannot be read is a fault.
PortBindings LoadPortBindings();

}  // namespace host
