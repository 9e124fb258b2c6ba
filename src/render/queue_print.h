#pragma once
// A PDF for a CUPS queue instead of a file: the queue is checked before
// any page is drawn, the document is written into a temporary folder that
// goes on every way out (a stop by signal too), the text of its pages is
// held against the area the queue says it can print, and the document is
// sent at its own size (host::SendPdfFile).
#include <functional>
#include <string>
#include <vector>

#include "host/cups_queue.h"

namespace render {

// Where the text of a page lies, in points from the sheet's top-left corner.
struct TextBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool empty = true;  // no text on the page

  // Widens the box to hold this one.
  void Add(double boxLeft, double boxTop, double boxRight, double boxBottom);
};

// Takes one warning, a line without its end.
using Warn = std::function<void(const std::string&)>;

// The first page whose text lies outside `area` on a sheet of that size,
// and how many do; pages of another size are not judged.
struct OutsideArea {
  int firstPage = 0;  // 0: none
  int pages = 0;
};

// A page as the queue is to print it.
struct PrintedPage {
  int number = 0;
  double width = 0, height = 0;  // the sheet, points
  TextBox text;
};

// The pages of `pages` whose text lies outside what `area` leaves printable.
OutsideArea TextOutside(const std::vector<PrintedPage>& pages, const host::PrintableArea& area);

class QueuePrint {
 public:
  // `program` names the temporary folder; `job.media` empty: the first page's size.
  QueuePrint(std::string program, host::PdfPrint job);
  ~QueuePrint();  // removes the temporary folder and the PDF in it
  QueuePrint(const QueuePrint&) = delete;
  QueuePrint& operator=(const QueuePrint&) = delete;

  // Checks that the queue can take a job now and makes the temporary
  // folder; false with `error`, one line.
  bool Open(std::string& error);
  // Where the PDF is to be written, after Open.
  const std::string& PdfPath() const { return pdf_; }
  // A page of the PDF and where its text lies.
  void AddPage(const PrintedPage& page) { pages_.push_back(page); }
  // Sends the finished PDF; once the server has taken it, a warning when
  // text lies outside the printable area the queue reports for its media.
  host::SentJob Send(const Warn& warn);

 private:
  // The warning for text outside the queue's printable area, or nothing.
  std::string AreaWarning() const;
  // Removes the temporary folder and what is in it.
  void Remove();

  std::string program_;
  host::PdfPrint job_;
  std::string folder_;
  std::string pdf_;
  int removal_ = -1;  // the folder's slot for removal on a signal
  std::vector<PrintedPage> pages_;
};

// --list-printers: a line for each queue of the server (PrinterLine) on
// standard output; the exit code, 1 after one line on standard error when
// the server cannot be asked, has no queue, or the list cannot be written.
int ListQueues(const std::string& program);

}  // namespace render
