/*
 * Writes the text that tells where each port name leads, and answers two smaller questions about
 * the same bindings. PortsReport gathers the names, and PortLine sends each one to the text for a
 * queue, a sheet printer or, when no ports file binds it, a device or plain file. Queue states are
 * read from the print server while the text is built, so the report shows that moment and can wait
 * on connections.
 */
#include "host/cups_ports_report.h"

#include <sys/stat.h>

#include <set>

#include "host/cp437.h"
#include "host/cups_queue.h"
#include "host/printer_device.h"
#include "host/setup_layout.h"
#include "host/text_reader.h"

namespace host {

namespace {

std::string Place(const PortsFilePlace& place) {
  return place.line > 0 ? place.file + " line " + std::to_string(place.line) : place.file;
}

// For an empty queue name the status brings back the name of the default queue, so the text can
// read: the default CUPS queue ("office"), idle, accepting jobs: ready.
std::string QueueText(const PortBindingLine& binding) {
  const QueueStatus status = ReadQueue(binding.queue);
  std::string text = binding.queue.empty() ? "the default CUPS queue" : "CUPS queue \"" + binding.queue + "\"";
  if (binding.queue.empty() && !status.queue.empty()) text += " (\"" + status.queue + "\")";
  // With an error there are no attributes read from the queue, so the text ends before it uses
  // them.
  if (!status.error.empty()) return text + ": not ready, " + status.error;
  const QueueAttributes& queue = status.attributes;
  text += ", " + queue.state + (queue.accepting ? ", accepting jobs" : ", not accepting jobs");
  // Reasons are listed for a ready queue too, since not every reason makes a queue unready.
  for (const std::string& reason : queue.reasons) text += ", " + reason;
  return text + (status.Ready() ? ": ready" : ": not ready");
}

// stat follows links, so a link to a character device counts as the device.
std::string DeviceState(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return path + " (missing)";
  return S_ISCHR(st.st_mode) ? path : path + " (not a device)";
}

// For a port without a line in the ports files. The devices keep the order BindPort gives them,
// the later ones after "else"; there must be at least one.
std::string UnboundText(const std::string& port, DosFiles& files) {
  const PortBinding binding = BindPort(port);
  switch (binding.kind) {
    case PortBinding::Kind::Parallel:
    case PortBinding::Kind::Serial: {
      std::string text = "device " + DeviceState(binding.devices.front());
      for (std::size_t i = 1; i < binding.devices.size(); ++i) text += ", else " + DeviceState(binding.devices[i]);
      return text;
    }
    case PortBinding::Kind::PlainFile: {
      const auto existing = files.Resolve(port);
      // A file already there is shown under the name it has; otherwise the name is the one DosName
      // makes. That result is used untested, so the PlainFile kind must imply that DosName accepts
      // the port.
      const std::string name = existing ? *existing : Cp437ToUtf8(*DosFiles::DosName(port));
      return "plain file " + files.Directory() + "/" + name;
    }
    case PortBinding::Kind::Refused:
      break;
  }
  return "nothing: the name of a path or of one of the program's own files";
}

// A sheet printer: its template, then its queue or its PDF file.
std::string SheetsText(const PortBindingLine& binding, DosFiles& files, const SheetTemplateText& templates) {
  // Tested before the call, because calling an empty std::function throws.
  if (!templates) return "nothing: this build of pronset4 lays no label sheets";
  bool found = false;
  // The returned words serve both outcomes: the template's description when `found` is set, else
  // the reason there is none.
  const std::string sheet = templates(binding, found);
  if (!found) return "nothing: " + sheet;
  const SheetPrinterBinding& sheets = *binding.sheets;
  std::string text = "sheets of " + sheet + (sheets.continueSheets ? ", each job from the last free label" : "");
  if (!sheets.file.empty()) return text + ", PDF file " + files.Directory() + "/" + sheets.file;
  return text + ", PDF to " + QueueText(binding);
}

std::string PortLine(const std::string& port, const PortBindings& bindings, const std::string& setupPort,
                     DosFiles& files, const SheetTemplateText& templates) {
  std::string line = Cp437ToUtf8(port) + (port == setupPort ? " (SETUP.DAT)" : "") + ": ";
  const PortBindingLine* binding = bindings.Find(port);
  if (binding == nullptr) return line + UnboundText(port, files);
  // A faulty line is answered before its target is looked at, so no server is asked about it.
  if (!binding->problem.empty()) return line + "nothing: " + binding->problem + " (" + Place(binding->place) + ")";
  const std::string target = binding->sheets ? SheetsText(*binding, files, templates) : QueueText(*binding);
  return line + target + " (" + Place(binding->place) + ")";
}

}  // namespace

std::string PortsReport(const PortBindings& bindings, const std::optional<std::string>& setupPort, DosFiles& files,
                        const SheetTemplateText& templates) {
  // The set joins a SETUP.DAT port with a binding of the same name into one line, and puts the
  // lines in order of name.
  std::set<std::string> ports;
  for (const auto& [port, binding] : bindings.byPort) ports.insert(port);
  if (setupPort) ports.insert(*setupPort);
  std::string report;
  for (const std::string& file : bindings.filesRead) report += "ports file: " + file + "\n";
  if (bindings.filesRead.empty()) report += "ports file: none\n";
  if (!setupPort) report += "SETUP.DAT: missing from " + files.Directory() + "\n";
  for (const std::string& port : ports)
    report += PortLine(port, bindings, setupPort.value_or(""), files, templates) + "\n";
  for (const PortsFileFault& fault : bindings.faults) report += Place(fault.place) + ": " + fault.problem + "\n";
  return report;
}

bool SheetPrintersMissing(const PortBindings& bindings, const SheetTemplateText& templates) {
  for (const auto& [port, binding] : bindings.byPort) {
    // Lines with a problem are passed over here; PortLine gives their problem in the report.
    if (!binding.sheets || !binding.problem.empty()) continue;
    bool found = false;
    // Tested inside the loop, so a build without templates still gets false when no sound line
    // binds a sheet printer.
    if (!templates) return true;
    templates(binding, found);
    if (!found) return true;
  }
  return false;
}

// An absent value means that the file did not open, which PortsReport prints as SETUP.DAT missing.
std::optional<std::string> SetupPortName(DosFiles& files) {
  auto file = files.OpenText(kSetupFileName);
  if (!file) return std::nullopt;
  return file->Reader().ReadLine(kSetupShortTextWidth);
}

}  // namespace host
