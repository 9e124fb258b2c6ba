#pragma once
// Printer streams made by the label program's own printing code on the
// scripted host: the current label, the jobs over stored labels, the list
// of names and the font test page.
#include <string>
#include <vector>

#include "print/font_test.h"
#include "print/job_session.h"
#include "print/label_print.h"
#include "print/print_jobs.h"

namespace preview_tests {

using print_tests::Lines;
using print_tests::Pad;

inline const Lines kSmith = {"John Smith", "1 High St", "", "Town", "AB1 2CD"};

inline std::string CurrentLabelStream(int font, bool twoColumns, int copies, const Lines& lines = kSmith) {
  print_tests::PrintSession s;
  s.Label(lines[0], lines[1], lines[2], lines[3], lines[4]).Options(font, twoColumns, copies, 1);
  s.host.Keys("Y");
  s.Call([&] { pronset::PrintCurrentLabel(s.program); });
  return s.Printed();
}

inline std::string ListedName(int entry) {
  const std::string digits = std::to_string(entry);
  return "L" + std::string(3 - digits.size(), '0') + digits + ".LAB";
}

// The list of names of directory entries 2 to names + 1.
inline std::string NameListStream(int names) {
  print_tests::PrintSession s;
  std::vector<std::string> listed;
  for (int entry = 2; entry <= names + 1; ++entry) listed.push_back(ListedName(entry));
  s.Listed(listed).Options(0, false);
  s.host.PutFile("LABEL.DAT", "1\r\n\r\n");
  s.host.Keys("Y");
  s.Call([&] { pronset::PrintLabelList(s.program); });
  return s.Printed();
}

inline std::string FontTestStream() {
  print_tests::PrintSession s(true);
  s.Options(9, false);
  s.host.Enter().Keys("q");
  s.Call([&] { pronset::RunFontTest(s.program); });
  return s.Printed();
}

// Print all over stored labels, in `font`, one or two a row.
inline std::string AllLabelsStream(const std::vector<std::pair<std::string, Lines>>& labels, int font,
                                   bool twoColumns) {
  print_tests::JobSession s;
  s.Stored(labels).Options(font, twoColumns, 1, 1);
  s.host.PutFile("LABEL.DAT", "1\r\n\r\n");
  s.host.Keys("Y");
  s.Call([&] { pronset::PrintAllLabels(s.program); });
  return s.Printed();
}

}  // namespace preview_tests
