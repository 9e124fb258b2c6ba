// Writes the printer stream of print all over a full directory of label
// files (899 at 200 copies unless told otherwise), made by the label
// program's own printing code on the scripted host: the input of the
// preview benchmarks.
//   print_all_stream OUT [LABELS [COPIES [TWO_COLUMNS]]]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "print/font_table.h"
#include "print/print_jobs.h"
#include "print/printer_channel.h"
#include "state/control.h"
#include "support/session.h"

namespace {

std::string LabelName(int n) {
  const std::string digits = std::to_string(n);
  return "L" + std::string(4 - digits.size(), '0') + digits + ".LAB";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: print_all_stream OUT [LABELS [COPIES [TWO_COLUMNS]]]\n";
    return 2;
  }
  const int labels = argc > 2 ? std::atoi(argv[2]) : 899;
  const int copies = argc > 3 ? std::atoi(argv[3]) : 200;
  const bool twoColumns = argc > 4 && std::atoi(argv[4]) != 0;
  testing_support::Session s;
  s.Prepared();
  pronset::Program& p = s.program;
  p.LabelDirectory.Names[1].clear();
  for (int n = 1; n <= labels; ++n) {
    const std::string name = LabelName(n);
    s.host.PutFile(name, "Label " + std::to_string(n) + "\r\n1 Sample Road\r\n \r\nTestville\r\nTV1 2AB\r\n");
    p.LabelDirectory.Names[static_cast<std::size_t>(n + 1)] = name;
  }
  p.LabelDirectory.Count = labels + 1;
  s.host.PutFile("LABEL.DAT", "1\r\n\r\n");
  p.PrintOptions.FontIndex = 1;
  pronset::ApplyFont(p);
  p.PrintOptions.TwoColumns = twoColumns;
  p.PrintOptions.Copies = static_cast<std::int16_t>(copies);
  p.PrintOptions.Spaces = 1;
  p.Settings.PortName = "LPT1";
  pronset::OpenPrinterChannel(p, "LPT1");
  s.host.Keys("Y");
  try {
    pronset::PrintAllLabels(p);
  } catch (const pronset::GoTo&) {
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << s.host.Printer().Bytes();
  out.close();
  if (!out) {
    std::cerr << "print_all_stream: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
