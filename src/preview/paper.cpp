/*
 * Gives a sheet's size in points and centres the printable line across it.
 */
#include "preview/paper.h"

#include <algorithm>

#include "preview/page_model.h"

namespace preview {

PaperLayout LayoutFor(Paper paper, int pageLength) {
  PaperLayout layout;
  switch (paper) {
    case Paper::kFanfold:
      layout.width = 8.5 * 72;
      layout.height = pageLength * 72.0 / kYUnitsPerInch;
      break;
    case Paper::kLetter:
      layout.width = 8.5 * 72;
      layout.height = 11 * 72;
      break;
    case Paper::kA4:
      layout.width = 210 / 25.4 * 72;
      layout.height = 297 / 25.4 * 72;
      break;
  }
  const double line = kDefaultRightMargin * 72.0 / kXUnitsPerInch;
  // On a Letter sheet the 576-point line leaves (612 - 576) / 2 = 18 points each side; zero keeps
  // a wider line from starting left of the sheet.
  layout.left = std::max(0.0, (layout.width - line) / 2);
  return layout;
}

}  // namespace preview
