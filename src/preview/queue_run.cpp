/*
 * Sends a preview to a print queue by way of a PDF. PrintPreview opens the print, points a copy of
 * the options at its PDF path and lets RunPreview render there. For each page put into the PDF,
 * RunPreview calls back, and the print gets the sheet's size and the box around its ink. The job
 * is sent only after a rendering that returned 0.
 */
#include "preview/queue_run.h"

#include <string>

#include "host/cp437.h"
#include "preview/page_drawer.h"
#include "preview/runner.h"

namespace preview {

namespace {

constexpr double kPointsPerXUnit = 72.0 / kXUnitsPerInch;
constexpr double kPointsPerYUnit = 72.0 / kYUnitsPerInch;

// Byte 0xFF is a no-break space in code page 437, so the test is made on the converted character
// and not on the byte alone.
bool Inked(char byte) {
  const char32_t c = host::Cp437ToUnicode(static_cast<std::uint8_t>(byte));
  return c != U' ' && c != U'\u00A0' && c != 0;
}

}  // namespace

render::TextBox TextBoxOf(const Page& page, const PaperLayout& layout) {
  render::TextBox box;
  for (const TextRun& run : page.runs) {
    const std::size_t first = std::string::npos;
    std::size_t from = first, to = 0;
    // Blanks at the ends are trimmed, those between inked characters stay: "  AB " gives from 2
    // and to 4, so the box covers two cells.
    for (std::size_t i = 0; i < run.text.size(); ++i) {
      if (!Inked(run.text[i])) continue;
      if (from == first) from = i;
      to = i + 1;
    }
    if (from == first) continue;
    const double top = layout.top + run.y * kPointsPerYUnit;
    box.Add(layout.left + (run.x + static_cast<double>(from) * run.advance) * kPointsPerXUnit, top,
            layout.left + (run.x + static_cast<double>(to) * run.advance) * kPointsPerXUnit,
            top + PageDrawer::kCellHeight);
  }
  for (const BitImage& image : page.images) {
    if (image.Columns() == 0) continue;
    const double top = layout.top + image.y * kPointsPerYUnit;
    box.Add(layout.left + image.x * kPointsPerXUnit, top,
            layout.left + image.x * kPointsPerXUnit + image.Columns() * 72.0 / image.density,
            top + image.dots * 72.0 / image.dotsPerInch);
  }
  return box;
}

std::string JobTitle(const Options& options) {
  const std::string& input = options.input;
  const std::size_t slash = input.rfind('/');
  const std::string name = input == "-"                 ? "standard input"
                           : slash == std::string::npos ? input
                                                        : input.substr(slash + 1);
  return std::string(kProgramName) + ": " + name;
}

int PrintPreview(const Options& options, std::ostream& out, std::ostream& messages, bool terminal) {
  const auto fail = [&](const std::string& error) {
    messages << kProgramName << ": " << error << "\n";
    return 1;
  };
  render::QueuePrint print(kProgramName, {options.queue, "", options.copies, JobTitle(options)});
  std::string error;
  if (!print.Open(error)) return fail(error);
  // Only the PDF path is replaced; pictures asked for in the options are still written.
  Options toQueue = options;
  toQueue.pdf = print.PdfPath();
  const int code = RunPreview(toQueue, messages, terminal, [&](const Page& page, const PaperLayout& layout) {
    print.AddPage({page.number, layout.width, layout.height, TextBoxOf(page, layout)});
  });
  // RunPreview has already told the reason on `messages`, so no second line is added here.
  if (code != 0) return code;
  const host::SentJob sent =
      print.Send([&](const std::string& warning) { messages << kProgramName << ": " << warning << "\n"; });
  if (!sent.Accepted()) return fail(sent.error);
  out << sent.Line() << "\n";
  return 0;
}

}  // namespace preview
