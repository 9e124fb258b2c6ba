#pragma once
// A working directory for pronset4-csv runs, on the scripted host's test
// files (with their write faults), and the label program beside it.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "csv/export_run.h"
#include "csv/import_run.h"
#include "storage/label_directory.h"
#include "support/session.h"

namespace csv_testing {

struct LabelDir : testing_support::Session {
  LabelDir() { Prepared(); }

  int Import(const std::string& csv, pronset::csv::ImportOptions options = {}) {
    plan.str("");
    report.str("");
    return pronset::csv::RunImport(options, csv, host.Files(), plan, report);
  }

  std::string Export(pronset::csv::ExportOptions options = {}) {
    report.str("");
    return pronset::csv::ExportLabels(options, host.Files(), report);
  }

  // Every file of the directory and its bytes (directories as "<dir>",
  // symbolic links as "<link to TARGET>", other kinds as "<special>").
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(host.Dir())) {
      const std::string name = entry.path().filename().string();
      if (entry.is_symlink()) {
        files[name] = "<link to " + std::filesystem::read_symlink(entry.path()).string() + ">";
        continue;
      }
      if (!entry.is_regular_file()) {
        files[name] = entry.is_directory() ? "<dir>" : "<special>";
        continue;
      }
      std::ifstream in(entry.path(), std::ios::binary);
      files[name] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
  }

  // LABEL.DAT as the label program's own scan writes it now.
  std::string ScannedDirectoryFile() {
    host.Esc();  // stops the listing at its first pause
    Call([&] { pronset::ScanLabelFiles(program); });
    return host.FileBytes("LABEL.DAT").value_or("<none>");
  }

  std::ostringstream plan;
  std::ostringstream report;
};

inline std::string LabelBytes(const std::array<std::string, 5>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace csv_testing
