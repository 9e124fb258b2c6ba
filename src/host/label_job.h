#pragma once
// A print job as what it prints rather than as printer bytes, for a port
// that lays jobs out itself (label sheets on a laser or inkjet printer):
// the labels in the order they print, each with its lines and its face.
#include <string>
#include <vector>

namespace host {

// How a label's text looks on a sheet.
enum class LabelFace {
  Regular,
  Bold,
  Italic,
  BigFirstLine,  // the first line larger, every line bold
  Large,         // larger text, as double width prints it
  LargeBold,
  Small,  // smaller text, as condensed and elite print it
};

// One label of the job, or one line of a list or a font test.
struct JobLabel {
  std::vector<std::string> lines;  // in the PC character set
  LabelFace face = LabelFace::Regular;
};

enum class LabelJobKind {
  Labels,    // labels laid into the sheets' cells, in order
  NameList,  // a plain list page: each JobLabel is one line of it
  FontTest,  // a calibration sheet with each JobLabel a sample of a font
};

struct LabelJob {
  LabelJobKind kind = LabelJobKind::Labels;
  std::string title;  // "pronset4: SMITH.LAB", in the PC character set
  std::vector<JobLabel> labels;
};

}  // namespace host
