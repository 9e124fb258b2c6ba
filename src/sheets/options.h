#pragma once
// The command line of pronset4-sheets.
#include <optional>
#include <string>
#include <vector>

#include "labelfile/name_range.h"
#include "sheets/text_fit.h"

namespace sheets {

inline constexpr const char* kProgramName = "pronset4-sheets";

// What the run is to do besides laying out labels.
enum class Task { Labels, ListTemplates, Calibrate, SaveCalibration, ListPrinters, Help, Version };

struct Options {
  Task task = Task::Labels;
  std::string templateName;                                  // -t
  std::vector<std::string> templateFolders;                  // --templates, in the order given
  std::string listWord;                                      // --list-templates WORD
  std::string directory = ".";                               // where the label files are
  std::vector<std::string> names;                            // names and wildcards
  std::optional<std::pair<std::string, std::string>> range;  // --range FROM TO, as typed
  int copies = 1;
  int first = 1;
  bool fill = false;
  bool outline = false;
  std::optional<std::pair<double, double>> offsetMm;      // --offset X,Y
  std::optional<std::pair<double, double>> scalePercent;  // --scale X,Y
  std::string saveAs = "default";                         // --save-calibration NAME
  std::string printer;                                    // --printer NAME
  bool noCalibration = false;
  double edgeMarginMm = 4;
  Align align = Align::Left;
  std::string font = "DejaVu Sans";
  bool boldFirst = false;
  double size = 12;
  std::string pdf = "labels.pdf";  // "-" for standard output; none for --png alone
  std::string pngFolder;
  int dpi = 150;
  bool print = false;  // --print: the PDF goes to a CUPS queue instead of a file
  std::string queue;   // the queue of --print; empty: the default one
  int jobCopies = 1;   // --job-copies: the queue prints the document this many times
};

struct ParsedOptions {
  Options options;
  std::string error;  // a usage error, naming the option
  bool ok() const { return error.empty(); }
};

// The arguments after the program name.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

// The text --help prints.
std::string UsageText();

}  // namespace sheets
