/*
 * Carries a finished PDF to a print queue and warns when its text falls in the margins the queue
 * leaves blank. Open settles the queue and makes the temporary folder; the caller then writes the
 * PDF at PdfPath and reports each page with AddPage. Send compares those pages with the printable
 * area, hands the file over and removes the folder. ListQueues stands apart and only prints the
 * server's queues.
 */
#include "render/queue_print.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "host/command_line.h"
#include "render/removal_on_signal.h"
#include "render/staging_folder.h"

namespace render {

namespace {

constexpr double kSameSize = 2;     // points: sheets this close are the same size
constexpr double kTolerance = 0.5;  // points: text this far over the edge of the area still fits
constexpr double kPointsPerMm = 72 / 25.4;

std::string Mm(double points) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", points / kPointsPerMm);
  return text;
}

// Width is held against width and height against length, without turning the sheet: 595 x 842
// matches 595.28 x 841.89, but 842 x 595 does not.
bool SameSize(const PrintedPage& page, const host::PrintableArea& area) {
  return std::fabs(page.width - area.width) < kSameSize && std::fabs(page.height - area.length) < kSameSize;
}

// The area's four sides are margins, so the right and bottom limits are counted back from the
// sheet's size. With a width of 595 and a right margin of 18 the limit is 577.5 with the
// tolerance: text ending at 577.4 fits, at 577.6 it does not.
bool Outside(const TextBox& text, const host::PrintableArea& area) {
  if (text.empty) return false;
  return text.left < area.left - kTolerance || text.top < area.top - kTolerance ||
         text.right > area.width - area.right + kTolerance || text.bottom > area.length - area.bottom + kTolerance;
}

}  // namespace

void TextBox::Add(double boxLeft, double boxTop, double boxRight, double boxBottom) {
  if (empty) {
    *this = {boxLeft, boxTop, boxRight, boxBottom, false};
    return;
  }
  left = std::min(left, boxLeft);
  top = std::min(top, boxTop);
  right = std::max(right, boxRight);
  bottom = std::max(bottom, boxBottom);
}

OutsideArea TextOutside(const std::vector<PrintedPage>& pages, const host::PrintableArea& area) {
  OutsideArea outside;
  for (const PrintedPage& page : pages) {
    if (!SameSize(page, area) || !Outside(page.text, area)) continue;
    // The old count is tested, so only the first page found sets firstPage; later ones just add to
    // the count.
    if (outside.pages++ == 0) outside.firstPage = page.number;
  }
  return outside;
}

QueuePrint::QueuePrint(std::string program, host::PdfPrint job) : program_(std::move(program)), job_(std::move(job)) {}

QueuePrint::~QueuePrint() { Remove(); }

bool QueuePrint::Open(std::string& error) {
  const host::QueueStatus status = host::ReadQueue(job_.queue);
  if (!status.Ready()) {
    error = status.Problem();
    return false;
  }
  // The queue it resolved to, so that the default cannot change under the run.
  job_.queue = status.queue;
  std::error_code code;
  std::string pattern = (std::filesystem::temp_directory_path(code) / (program_ + "-XXXXXX")).string();
  // mkdtemp replaces the X's inside pattern itself, which therefore holds the real folder name
  // afterwards.
  if (code || mkdtemp(pattern.data()) == nullptr) {
    error = "cannot make a temporary folder for the PDF in " + pattern.substr(0, pattern.rfind('/')) + ": " +
            std::strerror(code ? code.value() : errno);
    return false;
  }
  folder_ = pattern;
  removal_ = RegisterForRemoval(folder_, Removal::kFolderAndFiles);
  pdf_ = folder_ + "/print.pdf";
  return true;
}

std::string QueuePrint::AreaWarning() const {
  const auto area = host::QueuePrintableArea(job_.queue, job_.media);
  if (!area) return {};
  const OutsideArea outside = TextOutside(pages_, *area);
  if (outside.pages == 0) return {};
  // With three pages outside, the first being page 4, the text reads "page 4 (and 2 more)".
  const std::string more = outside.pages > 1 ? " (and " + std::to_string(outside.pages - 1) + " more)" : "";
  return "text on page " + std::to_string(outside.firstPage) + more + " lies outside what " + job_.queue +
         " can print on " + job_.media + ", which leaves " + Mm(area->left) + " mm left, " + Mm(area->right) +
         " mm right, " + Mm(area->top) + " mm top and " + Mm(area->bottom) + " mm bottom blank";
}

host::SentJob QueuePrint::Send(const Warn& warn) {
  // This must come before AreaWarning, which looks up the printable area by the media name.
  if (job_.media.empty() && !pages_.empty()) {
    job_.media = host::PwgMediaName(pages_.front().width, pages_.front().height);
  }
  const std::string warning = AreaWarning();
  host::SentJob sent = host::SendPdfFile(job_, pdf_);
  // The folder goes whether or not the job was accepted, so another Send would need a new Open and
  // a new PDF.
  Remove();
  // Only a job that prints has text cut off.
  if (sent.Accepted() && !warning.empty()) warn(warning);
  return sent;
}

void QueuePrint::Remove() {
  // An empty name means that nothing was made or that it is already gone, so the destructor may
  // call this again after Send.
  if (folder_.empty()) return;
  RemoveFolderAndFiles(folder_);
  // Unregistered only after the removal, so that a signal arriving in between still clears what is
  // left.
  UnregisterRemoval(removal_);
  removal_ = -1;
  folder_.clear();
}

int ListQueues(const std::string& program) {
  const host::PrinterList list = host::ListPrinters();
  std::string error = list.error;
  if (error.empty() && list.printers.empty()) error = "the print server " + host::CupsServerName() + " has no queues";
  if (!error.empty()) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
    return 1;
  }
  std::string lines;
  for (const host::PrinterEntry& printer : list.printers) lines += host::PrinterLine(printer) + "\n";
  return host::PrintAnswer(lines, program);
}

}  // namespace render
