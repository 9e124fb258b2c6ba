/*
 * Runs the sheets into a PDF at the path the queue job hands out, then sends that job. PrintSheets
 * opens the job first, lets RunSheets draw, and gathers the size and text box of each page through
 * the page watch, so the job knows its pages before Send. JobTitle and TextBoxOf supply the title
 * and the boxes.
 */
#include "sheets/queue_run.h"

#include "render/removal_on_signal.h"
#include "sheets/runner.h"

namespace sheets {

render::TextBox TextBoxOf(const SheetPage& page) {
  render::TextBox box;
  for (const PlacedLabel& label : page.labels) {
    for (const SetLine& line : label.text.lines) {
      // A line without width would stretch the box to a spot that holds no text, so it is passed
      // over.
      if (line.width > 0) box.Add(line.x, label.text.top, line.x + line.width, label.text.bottom);
    }
  }
  return box;
}

std::string JobTitle(const Options& options) {
  std::string what;
  if (options.task == Task::Calibrate) {
    what = "calibration";
  } else if (options.range) {
    what = options.range->first + " to " + options.range->second;
  } else if (options.names.empty()) {
    what = "all labels";
  } else {
    for (const std::string& name : options.names) what += (what.empty() ? "" : " ") + name;
  }
  return std::string(kProgramName) + ": " + options.templateName + ", " + what;
}

int PrintSheets(const Options& options, std::ostream& out, std::ostream& messages) {
  const auto line = [&](const std::string& text) { messages << kProgramName << ": " << text << "\n"; };
  // Set before the temporary folder is made, so that a stop removes it.
  render::RemoveOutputsOnSignals(kProgramName);
  render::QueuePrint print(kProgramName, {options.queue, "", options.jobCopies, JobTitle(options)});
  std::string error;
  if (!print.Open(error)) {
    line(error);
    return kExitFailed;
  }
  Options toQueue = options;
  toQueue.pdf = print.PdfPath();
  const int code = RunSheets(toQueue, out, messages, [&](const SheetPage& page, double width, double height) {
    print.AddPage({page.number, width, height, TextBoxOf(page)});
  });
  // Nothing is sent after a failed run; RunSheets has told the reason, so only its code goes back.
  if (code != kExitDone) return code;
  const host::SentJob sent = print.Send(line);
  if (!sent.Accepted()) {
    line(sent.error);
    return kExitFailed;
  }
  out << sent.Line() << "\n";
  return kExitDone;
}

}  // namespace sheets
