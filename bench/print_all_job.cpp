/*
 * Builds a session with the label files, a directory listing them and the print settings, leaving
 * the confirmation key to the caller. PrintAllStream types it, runs the job and collects the
 * bytes.
 */
#include "print_all_job.h"

#include "print/font_table.h"
#include "print/print_jobs.h"
#include "print/printer_channel.h"
#include "state/control.h"

namespace bench {

std::string PrintAllLabelName(int n) {
  const std::string digits = std::to_string(n);
  // Pads to four digits: 7 gives L0007.LAB and 12345 gives L12345.LAB. Without the size test the
  // unsigned subtraction would wrap.
  return "L" + std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits + ".LAB";
}

void ListPrintAllLabels(pronset::Program& p, int labels) {
  pronset::LabelDirectoryRecord& directory = p.LabelDirectory;
  // Slot 1 stays empty, so label n sits in slot n + 1 and 899 labels make Count 900.
  directory.Names[1].clear();
  for (int n = 1; n <= labels; ++n) directory.Names[static_cast<std::size_t>(n + 1)] = PrintAllLabelName(n);
  directory.Count = labels + 1;
}

std::unique_ptr<testing_support::Session> PrintAllJob(int labels, int copies, bool twoColumns) {
  auto s = std::make_unique<testing_support::Session>();
  s->Prepared();
  pronset::Program& p = s->program;
  for (int n = 1; n <= labels; ++n) {
    s->host.PutFile(PrintAllLabelName(n),
                    "Label " + std::to_string(n) + "\r\n1 Sample Road\r\n \r\nTestville\r\nTV1 2AB\r\n");
  }
  ListPrintAllLabels(p, labels);
  s->host.PutFile("LABEL.DAT", "1\r\n\r\n");
  p.PrintOptions.FontIndex = 1;
  pronset::ApplyFont(p);
  p.PrintOptions.TwoColumns = twoColumns;
  p.PrintOptions.Copies = static_cast<std::int16_t>(copies);
  p.PrintOptions.Spaces = 1;
  p.Settings.PortName = "LPT1";
  pronset::OpenPrinterChannel(p, "LPT1");
  return s;
}

std::string PrintAllStream(int labels, int copies, bool twoColumns) {
  auto job = PrintAllJob(labels, copies, twoColumns);
  job->host.Keys("Y");
  // The job may end by throwing GoTo; the bytes printed by then are still returned.
  try {
    pronset::PrintAllLabels(job->program);
  } catch (const pronset::GoTo&) {
  }
  return job->host.Printer().Bytes();
}

}  // namespace bench
