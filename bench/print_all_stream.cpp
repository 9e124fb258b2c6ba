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

#include "print_all_job.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: print_all_stream OUT [LABELS [COPIES [TWO_COLUMNS]]]\n";
    return 2;
  }
  const int labels = argc > 2 ? std::atoi(argv[2]) : 899;
  const int copies = argc > 3 ? std::atoi(argv[3]) : 200;
  const bool twoColumns = argc > 4 && std::atoi(argv[4]) != 0;
  std::ofstream out(argv[1], std::ios::binary);
  out << bench::PrintAllStream(labels, copies, twoColumns);
  out.close();
  if (!out) {
    std::cerr << "print_all_stream: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
