// pronset4-csv's import of any CSV or vCard text under any of its options:
// a dry run writes nothing; an import that fails leaves the directory as it was;
// one that succeeds leaves a LABEL.DAT that lists exactly the label files;
// and the export of those labels, imported with --keep-empty into an empty
// directory, gives the same files byte for byte. The input's last bytes
// choose the options; the rest is the CSV text.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "csv/export_run.h"
#include "csv/import_run.h"
#include "csv/messages.h"
#include "csv/options.h"
#include "fuzz_check.h"
#include "host/cp437.h"
#include "labelfile/label_format.h"
#include "support/scripted_host.h"

namespace {

using fuzzing::Require;
namespace csv = pronset::csv;

// The command line: flags and column choices from the input's last bytes.
std::vector<std::string> Arguments(FuzzedDataProvider& input) {
  std::vector<std::string> args = {"import"};
  const auto flags = input.ConsumeIntegral<std::uint8_t>();
  if (flags & 1) args.push_back("--header");
  if (flags & 2) args.push_back("--keep-empty");
  if (flags & 4) args.push_back("--replace");
  if (flags & 8) args.insert(args.end(), {"--separator", (flags & 16) ? ";" : "tab"});
  if (flags & 32) args.insert(args.end(), {"--lines", input.ConsumeRandomLengthString(12)});
  if (flags & 64) args.insert(args.end(), {"--name", input.ConsumeRandomLengthString(8)});
  if (flags & 128) args.insert(args.end(), {"--format", "vcard", "--address", (flags & 16) ? "home" : "work"});
  args.push_back("-");
  return args;
}

// The files of a directory, by name, with their bytes.
std::map<std::string, std::string> FilesOf(const testing_support::ScriptedHost& host) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(host.Dir())) {
    const std::string name = entry.path().filename().string();
    files[name] = host.FileBytes(name).value_or("");
  }
  return files;
}

int Import(const csv::ImportOptions& options, std::string_view text, testing_support::ScriptedHost& host) {
  std::ostringstream plan, report;
  return csv::RunImport(options, text, host.Files(), plan, report);
}

void CheckDirectoryFile(const std::map<std::string, std::string>& files) {
  // LABEL.DAT holds PC bytes, in their order; the disk holds UTF-8.
  std::vector<std::string> labels;
  for (const auto& [name, bytes] : files) {
    std::string pcName;
    Require(host::Utf8ToCp437(name, pcName), "a label file's name is in the PC character set");
    if (pcName.ends_with(".LAB")) labels.push_back(pcName);
  }
  std::sort(labels.begin(), labels.end(), pronset::NameBefore);
  std::string listed = std::to_string(labels.size() + 1) + "\r\n\r\n";
  for (const std::string& name : labels) listed += name + "\r\n";
  const auto directory = files.find("LABEL.DAT");
  Require(directory != files.end() && directory->second == listed, "LABEL.DAT lists exactly the label files");
}

void CheckExportImportsBack(testing_support::ScriptedHost& host, const std::map<std::string, std::string>& files) {
  std::ostringstream report;
  const std::string exported = csv::ExportLabels(csv::ExportOptions{}, host.Files(), report);
  const csv::Command command = csv::ParseCommandLine({"import", "--keep-empty", "-"});
  const auto* options = std::get_if<csv::ImportOptions>(&command);
  Require(options != nullptr, "import --keep-empty - is a command line");
  testing_support::ScriptedHost empty;
  Require(Import(*options, exported, empty) == csv::kExitOk, "an export imports");
  Require(FilesOf(empty) == files, "an export imported into an empty directory gives the same files");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const csv::Command command = csv::ParseCommandLine(Arguments(input));
  const std::string text = input.ConsumeRemainingBytesAsString();
  if (const auto* usage = std::get_if<csv::UsageError>(&command)) {
    Require(!usage->message.empty(), "a usage error says what is wrong");
    return 0;
  }
  // A column choice of "-h" or "--version" asks for help or the version.
  if (std::holds_alternative<csv::ShowHelp>(command) || std::holds_alternative<csv::ShowVersion>(command)) return 0;
  const auto* parsed = std::get_if<csv::ImportOptions>(&command);
  Require(parsed != nullptr, "an import command line gives an import");

  testing_support::ScriptedHost host;
  csv::ImportOptions options = *parsed;
  options.dryRun = true;
  Import(options, text, host);
  Require(FilesOf(host).empty(), "a dry run writes nothing");
  options.dryRun = false;
  const int code = Import(options, text, host);
  const std::map<std::string, std::string> files = FilesOf(host);
  if (code != csv::kExitOk) {
    Require(files.empty(), "a failed import leaves nothing written");
    return 0;
  }
  CheckDirectoryFile(files);
  CheckExportImportsBack(host, files);
  return 0;
}
