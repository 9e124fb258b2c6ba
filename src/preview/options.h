#pragma once
// The command line of pronset4-preview.
#include <string>
#include <vector>

#include "preview/paper.h"
#include "preview/stock.h"

namespace preview {

inline constexpr const char* kProgramName = "pronset4-preview";

struct Options {
  std::string input;      // a file, or "-" for standard input
  std::string pdf;        // empty: no PDF
  std::string pngFolder;  // empty: no pictures
  int dpi = 150;
  int firstPage = 1;
  int lastPage = 0;  // 0: to the last page
  bool pagesGiven = false;
  Paper paper = Paper::kFanfold;
  int lines = 66;  // the form length in lines of 1/6 inch
  int firstJob = 1;
  int lastJob = 0;  // 0: to the last job
  bool jobsGiven = false;
  bool lastJobOnly = false;  // --job last
  double top = 0;            // the page image moved down, points (up when negative)
  double left = 0;           // the page image moved right, points
  bool stockGiven = false;   // --stock given: the pages are drawn on `stock`
  Stock stock;
  bool force = false;  // render what looks like no printer stream; write any number of pictures
  bool print = false;  // --print: the PDF goes to a CUPS queue instead of a file
  std::string queue;   // the queue of --print; empty: the default one
  int copies = 1;      // --copies: the queue prints the document this many times
  bool listPrinters = false;
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // a usage error, naming the option
  bool ok() const { return error.empty(); }
};

// The arguments after the program name.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

std::string UsageText();

}  // namespace preview
