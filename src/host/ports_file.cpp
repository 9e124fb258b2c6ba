/*
 * Reads the ports files into a map from port name to binding and writes a binding back as text.
 * Each line is stripped of its comment, split at the first equals sign and checked by the kind of
 * its value. A line without a usable port name becomes a fault, while a bad value stays with its
 * port as the binding's problem. LoadPortBindings reads the machine's file before the user's, and
 * the merge relies on that order to let later lines win.
 */
#include "host/ports_file.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/output_target.h"

namespace host {

namespace {

// The carriage return is here so that lines ending in CR LF read like those ending in LF.
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kCupsScheme = "cups:";
constexpr std::string_view kSheetsScheme = "sheets:";
constexpr std::string_view kFileScheme = "file:";
constexpr std::string_view kContinueWord = "continue";
// CUPS takes any printable character in a queue name but these, and at
// most 127 bytes.
constexpr std::string_view kNotInQueueNames = " \t/\\'\"#";
constexpr std::size_t kLongestQueueName = 127;

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

bool HasControlCharacter(std::string_view text) {
  for (const char c : text) {
    // Without the cast, bytes above 127 would be negative where char is signed and would count as
    // control characters, refusing UTF-8 names.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
  }
  return false;
}

// Why a queue name cannot be one, or empty when it can.
std::string QueueNameProblem(std::string_view queue) {
  // The size is in bytes, so a name with accented letters in UTF-8 reaches the limit with fewer
  // characters.
  if (queue.size() > kLongestQueueName) return "the queue name is longer than 127 characters";
  if (queue.find_first_of(kNotInQueueNames) != std::string_view::npos || HasControlCharacter(queue)) {
    return "the queue name \"" + std::string(queue) + "\" has a character CUPS does not take";
  }
  // An empty name passes too, as "cups:" alone is a valid value.
  return {};
}

// The words of a value, split at blanks.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!(text = Trimmed(text)).empty()) {
    // The last word has no blank after it; min turns npos into the text's length, and the next
    // round finds nothing left.
    const auto end = std::min(text.find_first_of(kBlanks), text.size());
    words.push_back(text.substr(0, end));
    text = text.substr(end);
  }
  return words;
}

// Why a PDF file's name cannot be one, or empty when it can: a name in the
// working directory, never one of the label program's own files.
std::string PdfFileProblem(std::string_view file) {
  if (file.empty()) return "file: needs a file name";
  // A slash anywhere would lead out of the directory or into a subfolder, and the two dot names
  // are directories themselves.
  if (file.find('/') != std::string_view::npos || file == "." || file == ".." || HasControlCharacter(file)) {
    return "the file \"" + std::string(file) + "\" is not a name in the working directory";
  }
  if (IsProgramFileName(file)) return "the file \"" + std::string(file) + "\" is one of the program's own";
  return {};
}

// Reads "sheets:TEMPLATE cups:QUEUE|file:NAME [continue]" into `binding`.
void ReadSheetsValue(std::string_view value, PortBindingLine& binding) {
  const std::vector<std::string_view> words = Words(value);
  SheetPrinterBinding sheets;
  // words[0] exists and begins with the scheme, because BindingOf calls this only for a trimmed
  // value that starts with "sheets:".
  sheets.templateName = std::string(words[0].substr(kSheetsScheme.size()));
  const bool continued = words.size() == 3 && words[2] == kContinueWord;
  // A third word is accepted only if it is "continue": "sheets:L7160 cups:Office later" is
  // refused, and so is "sheets:L7160" alone.
  if (sheets.templateName.empty() || words.size() < 2 || words.size() > 3 || (words.size() == 3 && !continued)) {
    binding.problem =
        "\"" + std::string(value) + "\" is not sheets:TEMPLATE cups:QUEUE or file:NAME, then continue or nothing";
    return;
  }
  sheets.continueSheets = continued;
  if (words[1].starts_with(kCupsScheme)) {
    binding.queue = std::string(words[1].substr(kCupsScheme.size()));
    binding.problem = QueueNameProblem(binding.queue);
  } else if (words[1].starts_with(kFileScheme)) {
    sheets.file = std::string(words[1].substr(kFileScheme.size()));
    binding.problem = PdfFileProblem(sheets.file);
  } else {
    binding.problem = "\"" + std::string(words[1]) + "\" is not cups:QUEUE or file:NAME";
  }
  // Set even when the destination was found faulty, so a caller must look at `problem` before
  // using the binding. Only a value of the wrong shape, refused above, leaves `sheets` unset.
  binding.sheets = std::move(sheets);
}

// The binding a "NAME = VALUE" line gives, its problem set when VALUE is no queue.
PortBindingLine BindingOf(std::string_view port, std::string_view value, const PortsFilePlace& place) {
  PortBindingLine binding{std::string(port), {}, {}, {}, place};
  if (value.starts_with(kSheetsScheme)) {
    ReadSheetsValue(value, binding);
    return binding;
  }
  if (!value.starts_with(kCupsScheme)) {
    binding.problem = "\"" + std::string(value) + "\" is not cups:QUEUE, cups: or sheets:TEMPLATE ...";
    return binding;
  }
  binding.queue = std::string(value.substr(kCupsScheme.size()));
  binding.problem = QueueNameProblem(binding.queue);
  return binding;
}

void ReadLine(std::string_view line, const PortsFilePlace& place, PortsFileLines& lines) {
  // The comment is cut off before anything else, so no value can contain "#". Without one, find
  // gives npos and substr keeps the whole line.
  line = Trimmed(line.substr(0, line.find('#')));
  if (line.empty()) return;
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) {
    lines.faults.push_back({"expected a line such as LPT1 = cups:QUEUE", place});
    return;
  }
  const std::string_view port = Trimmed(line.substr(0, equals));
  // Catches "= cups:Office", which has no name, and "LPT 1 = cups:Office", which has two words.
  if (port.empty() || port.find_first_of(kBlanks) != std::string_view::npos || HasControlCharacter(port)) {
    lines.faults.push_back({"a port name is one word before the =", place});
    return;
  }
  // A value that is empty or wrong still makes a binding, so the port stays known along with the
  // reason it cannot be used.
  lines.bindings.push_back(BindingOf(port, Trimmed(line.substr(equals + 1)), place));
}

}  // namespace

PortsFileLines ParsePortsFile(std::string_view text, const std::string& file) {
  PortsFileLines lines;
  int number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    // The number goes up for blank and comment lines too, so places match what an editor shows.
    ReadLine(text.substr(0, end), {file, ++number}, lines);
    // A newline at the very end leaves empty text, which ends the loop without counting another
    // line.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return lines;
}

std::string BindingValue(const PortBindingLine& binding) {
  const std::string queue = std::string(kCupsScheme) + binding.queue;
  if (!binding.sheets) return queue;
  const SheetPrinterBinding& sheets = *binding.sheets;
  std::string value = std::string(kSheetsScheme) + sheets.templateName + " ";
  // An empty file name means the PDF goes to the queue, so "sheets:5160 cups:" comes back with its
  // bare "cups:".
  value += sheets.file.empty() ? queue : std::string(kFileScheme) + sheets.file;
  return sheets.continueSheets ? value + " " + std::string(kContinueWord) : value;
}

// The pointer leads into byPort and holds only while that entry and this object exist.
const PortBindingLine* PortBindings::Find(const std::string& port) const {
  const auto found = byPort.find(port);
  return found == byPort.end() ? nullptr : &found->second;
}

bool PortBindings::HasFaults() const {
  if (!faults.empty()) return true;
  for (const auto& [port, binding] : byPort) {
    if (!binding.problem.empty()) return true;
  }
  return false;
}

PortBindings MergePortsFiles(const std::vector<PortsFileLines>& machineThenUser) {
  PortBindings merged;
  for (const PortsFileLines& lines : machineThenUser) {
    // A later line replaces the whole earlier binding, even if the later one has a problem: a
    // faulty user line hides a sound machine line for the same port.
    for (const PortBindingLine& binding : lines.bindings) merged.byPort.insert_or_assign(binding.port, binding);
    merged.faults.insert(merged.faults.end(), lines.faults.begin(), lines.faults.end());
  }
  return merged;
}

std::optional<std::string> UserPortsFile(const char* xdgConfigHome, const char* home) {
  // A relative XDG_CONFIG_HOME is no folder of its own and is passed over.
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') return std::string(xdgConfigHome) + "/pronset4/ports";
  // Reached as well when XDG_CONFIG_HOME is set but empty, since its first character is then the
  // terminating zero.
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.config/pronset4/ports";
  return std::nullopt;
}

namespace {

// The text of a file, or nothing when it cannot be read.
std::optional<std::string> FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return text;
}

}  // namespace

PortBindings LoadPortBindings() {
  std::vector<std::string> paths{kMachinePortsFile};
  if (const auto user = UserPortsFile(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))) paths.push_back(*user);
  std::vector<PortsFileLines> files;
  std::vector<std::string> read;
  for (const std::string& path : paths) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) continue;
    // Asked before opening, so a directory or FIFO is reported as a fault and a FIFO cannot block
    // the open.
    const auto text = std::filesystem::is_regular_file(path, error) ? FileText(path) : std::nullopt;
    if (!text) {
      files.push_back({{}, {{"cannot be read", {path, 0}}}});
      continue;
    }
    files.push_back(ParsePortsFile(*text, path));
    // Only files whose text was obtained are listed, so an unreadable one shows up in the faults
    // but not here.
    read.push_back(path);
  }
  PortBindings bindings = MergePortsFiles(files);
  bindings.filesRead = std::move(read);
  return bindings;
}

}  // namespace host
