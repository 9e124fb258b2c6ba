#pragma once
// CUPS print queues through libcups, on the server the client setup names
// (CUPS_SERVER, ~/.cups/client.conf, /etc/cups/client.conf): the state of
// a queue and whether it can take a job now, jobs of one document streamed
// to a queue, the list of queues, their printable area and the PWG name of
// a paper size. An empty queue name stands for the default queue.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

// What a queue reports of itself.
struct QueueAttributes {
  std::string state;                 // "idle", "printing" or "stopped"
  bool accepting = false;            // whether it accepts jobs
  std::vector<std::string> reasons;  // printer-state-reasons, without "none"
  std::string message;               // printer-state-message, may be empty
};

// Why a queue with these attributes cannot take a job now, in a few words
// ("stopped", "not accepting jobs", "reports media-empty"); empty while it
// is idle or printing, accepting, and reports no error: media-empty,
// offline, or any reason ending in "-error".
std::string NotReadyReason(const QueueAttributes& queue);

// A queue as the server reports it now.
struct QueueStatus {
  std::string queue;  // its name; for the default queue, the default's name
  QueueAttributes attributes;
  std::string error;  // why the queue could not be read (no server, no such queue, no default)

  // Read, and ready for a job.
  bool Ready() const { return error.empty() && NotReadyReason(attributes).empty(); }
  // One line on why it is not ready, naming the queue; empty when it is.
  std::string Problem() const;
};

// Reads a queue's state from the server.
QueueStatus ReadQueue(const std::string& queue);

// The server the client setup names: a host, or the path of a UNIX socket.
std::string CupsServerName();

// One job of one document on a queue, its bytes streamed as they come.
// A job that is dropped unfinished is cancelled on the server.
class CupsJob {
 public:
  CupsJob();
  ~CupsJob();
  CupsJob(const CupsJob&) = delete;
  CupsJob& operator=(const CupsJob&) = delete;

  // Job attributes by name and value, such as {"copies", "2"}.
  using Options = std::vector<std::pair<std::string, std::string>>;

  // Creates the job (title in UTF-8) and opens its document of that MIME
  // type; false, with Error() set, when the server refused or cannot be reached.
  bool Start(const std::string& queue, const std::string& title, const std::string& format, const Options& options);
  // Sends bytes of the document; false, with Error() set, when they could not be sent.
  bool Write(std::string_view bytes);
  // Closes the document: true when the server accepted the whole job.
  bool Finish();
  // Cancels a job that was started and not finished.
  void Cancel();

  bool Started() const;              // started, and neither finished nor cancelled
  int Id() const;                    // the server's job id, 0 before Start
  const std::string& Queue() const;  // the queue the job went to
  const std::string& Error() const;  // one line, empty after success

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A PDF for a queue, printed at its own size: print-scaling=none, so labels
// meet the stock.
struct PdfPrint {
  std::string queue;  // empty: the default queue
  std::string media;  // a PWG media name (PwgMediaName); empty: the queue's default
  int copies = 1;
  std::string title;  // the job's name, UTF-8
};

// What became of a PDF sent to a queue.
struct SentJob {
  std::string queue;  // the queue it went to (the default's name when none was given)
  int id = 0;         // the server's job id
  std::string error;  // one line when it was not accepted

  bool Accepted() const { return error.empty(); }
  // "sent to Office as job 42"
  std::string Line() const;
};

// Sends a PDF to a queue that is ready for it (QueueStatus::Ready) and
// waits until the server has taken it whole.
SentJob SendPdf(const PdfPrint& job, std::string_view pdf);
// The same for the PDF in a file.
SentJob SendPdfFile(const PdfPrint& job, const std::string& path);

// One queue of the server.
struct PrinterEntry {
  std::string name;
  QueueAttributes attributes;
  bool isDefault = false;
};

// The queues of the server, in name order.
struct PrinterList {
  std::vector<PrinterEntry> printers;
  std::string error;  // one line when the server could not be asked
};
PrinterList ListPrinters();

// "Office  idle, accepting jobs (default)": a queue's line in a listing.
std::string PrinterLine(const PrinterEntry& printer);

// The part of a sheet a queue can print on, in points from the sheet's edges.
struct PrintableArea {
  double width = 0, length = 0;                     // the sheet
  double left = 0, right = 0, top = 0, bottom = 0;  // the margins it cannot print
};

// The printable area the queue reports for a PWG media name (its default
// media when the name is empty); nothing when it reports none, as a raw
// queue does, or cannot be asked.
std::optional<PrintableArea> QueuePrintableArea(const std::string& queue, const std::string& media);

// The PWG media name of a sheet of this size in points, either way round:
// "na_letter_8.5x11in", "iso_a4_210x297mm", "na_fanfold-us_11x14.875in",
// and "custom_WxH..." for a size with no name. Sizes within about 1.8 mm of
// a named one take its name.
std::string PwgMediaName(double widthPoints, double lengthPoints);

}  // namespace host
