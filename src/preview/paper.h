#pragma once
// The sheet a page is drawn on, in points (1/72 inch).
namespace preview {

enum class Paper { kFanfold, kLetter, kA4 };

struct PaperLayout {
  double width = 0;
  double height = 0;
  double left = 0;  // where the printable line starts
  double top = 0;   // where the top of the form lies
};

// Fanfold paper is 8.5 inches wide and as long as the form (`pageLength`
// in 1/216 inch); letter and A4 sheets have their own length. The 8-inch
// printable line is centred across the sheet.
PaperLayout LayoutFor(Paper paper, int pageLength);

}  // namespace preview
