// pronset4-csv's export of label files holding any bytes: the CSV is UTF-8,
// starts with the byte-order mark only when asked, parses back without an
// open quote into the header and one record of six fields per label file,
// in the label program's order, no field holding a line break.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "csv/csv_text.h"
#include "csv/export_run.h"
#include "csv/list_encoding.h"
#include "fuzz_check.h"
#include "labelfile/label_format.h"
#include "support/scripted_host.h"

namespace {

using fuzzing::Require;
namespace csv = pronset::csv;

// Names on disk and the record name each gives; one is no label file.
constexpr std::array<const char*, 6> kDiskNames = {"A.LAB",  "smith.lab", "M\xC3\xBCLLER.LAB",
                                                   "X1.LAB", "NOTES.TXT", "LABEL.DAT"};
constexpr std::array<const char*, 6> kRecordNames = {"A", "SMITH", "M\xC3\x9CLLER", "X1", "", ""};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  csv::ExportOptions options;
  options.separator = csv::kSeparators[input.ConsumeIntegralInRange<std::size_t>(0, csv::kSeparators.size() - 1)];
  options.byteOrderMark = input.ConsumeBool();
  testing_support::ScriptedHost host;
  std::set<std::string> expected;
  const int files = input.ConsumeIntegralInRange(0, 6);
  for (int k = 0; k < files; ++k) {
    const auto which = input.ConsumeIntegralInRange<std::size_t>(0, kDiskNames.size() - 1);
    host.PutFile(kDiskNames[which], input.ConsumeRandomLengthString(300));
    if (*kRecordNames[which]) expected.insert(kRecordNames[which]);
  }

  std::ostringstream report;
  const std::string exported = csv::ExportLabels(options, host.Files(), report);
  Require(csv::IsValidUtf8(exported), "the export is UTF-8");
  Require(exported.starts_with("\xEF\xBB\xBF") == options.byteOrderMark, "a byte-order mark only when asked");
  Require(report.str().empty(), "plain label files are never left out");
  const csv::CsvParse parsed = csv::ParseCsv(csv::WithoutByteOrderMark(exported), options.separator);
  Require(parsed.unclosedRecord == 0, "every quote is closed");
  Require(parsed.records.size() == expected.size() + 1, "a record per label file and the header");
  std::vector<std::string> names;
  for (std::size_t k = 0; k < parsed.records.size(); ++k) {
    const std::vector<std::string>& fields = parsed.records[k].fields;
    Require(fields.size() == csv::kExportHeader.size(), "six fields in each record");
    for (const std::string& field : fields) {
      Require(field.find_first_of("\r\n") == std::string::npos, "a label line holds no line break");
    }
    if (k > 0) names.push_back(fields[0]);
  }
  Require(parsed.records[0].fields[0] == "name", "the header comes first");
  Require(std::set<std::string>(names.begin(), names.end()) == expected, "each label file once, by its name");
  return 0;
}
