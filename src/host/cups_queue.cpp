/*
 * Talks to the CUPS server: reads the state of queues, lists them, measures their paper and sends
 * print jobs. Queries open a connection of their own and close it on return, while a CupsJob keeps
 * one open from Start to Finish, because the document is streamed over it. The order is Start, any
 * number of Writes, then Finish; a failure once the job exists cancels it. SendPdf and SendPdfFile
 * run that sequence after checking that the queue is ready. Errors come back as text, taken from
 * CUPS before another request replaces it.
 */
#include "host/cups_queue.h"

#include <cups/cups.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace host {

namespace {

// Ten seconds, for making the connection; it does not limit the requests that follow.
constexpr int kConnectTimeoutMs = 10000;
constexpr double kHundredthsMmPerPoint = 2540.0 / 72.0;

// Closes a connection when it goes out of scope.
struct Connection {
  // Null when the server cannot be reached, so users test it before the first request.
  http_t* http =
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectTimeoutMs, nullptr);
  Connection() = default;
  // A copy would close the same connection a second time.
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    if (http != nullptr) httpClose(http);
  }
};

std::string NoServer() { return "cannot reach the print server " + CupsServerName(); }

// IPP statuses rise from success through redirection to client and server errors, so one
// comparison is enough. Success with ignored or substituted attributes still counts as success.
bool Failed(ipp_status_t status) { return status >= IPP_STATUS_REDIRECTION_OTHER_SITE; }

std::string Quoted(const std::string& queue) { return "\"" + queue + "\""; }

// A state that is neither idle nor processing reads as stopped, so an unknown value never passes
// for ready. NotReadyReason compares with the word "stopped", so the two must change together.
std::string StateName(int state) {
  switch (state) {
    case IPP_PSTATE_IDLE:
      return "idle";
    case IPP_PSTATE_PROCESSING:
      return "printing";
    default:
      return "stopped";
  }
}

// The reasons of a comma-separated list, without "none".
std::vector<std::string> ReasonList(const char* text) {
  std::vector<std::string> reasons;
  // A null text is taken as an empty list.
  std::string_view rest = text == nullptr ? "" : text;
  while (!rest.empty()) {
    const auto comma = rest.find(',');
    const std::string reason(rest.substr(0, comma));
    if (!reason.empty() && reason != "none") reasons.push_back(reason);
    // Without a comma the piece above was the whole rest, and the loop ends.
    // "none,media-low,,offline" gives media-low and offline.
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
  }
  return reasons;
}

// The reason keyword without its -error, -warning or -report suffix.
std::string_view ReasonKeyword(std::string_view reason) {
  // "media-empty-warning" gives "media-empty". The result points into the caller's text and is
  // good only as long as that text is.
  for (std::string_view suffix : {"-error", "-warning", "-report"}) {
    if (reason.ends_with(suffix)) return reason.substr(0, reason.size() - suffix.size());
  }
  return reason;
}

// The name of the default queue on this connection, or nothing.
std::optional<std::string> DefaultQueue(http_t* http) {
  cups_dest_t* dest = cupsGetNamedDest(http, nullptr, nullptr);
  if (dest == nullptr) return std::nullopt;
  // Copied before the destination that owns the text is freed.
  std::string name = dest->name;
  cupsFreeDests(1, dest);
  return name;
}

// The queue's name, the default's for an empty one; sets `error` when there is none.
std::string ResolveQueue(http_t* http, const std::string& queue, std::string& error) {
  // A given name is returned as it is, without asking the server; a wrong one shows at the request
  // that uses it.
  if (!queue.empty()) return queue;
  const auto name = DefaultQueue(http);
  if (!name) error = "no default printer queue; name one";
  return name.value_or("");
}

// What the server leaves out counts against the queue: no state reads as stopped, and no accepting
// attribute as not accepting.
QueueAttributes AttributesOf(ipp_t* response) {
  QueueAttributes queue;
  ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
  queue.state = StateName(state != nullptr ? ippGetInteger(state, 0) : IPP_PSTATE_STOPPED);
  ipp_attribute_t* accepting = ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
  queue.accepting = accepting != nullptr && ippGetBoolean(accepting, 0) != 0;
  ipp_attribute_t* reasons = ippFindAttribute(response, "printer-state-reasons", IPP_TAG_KEYWORD);
  // ippGetCount gives 0 for a null attribute, so missing reasons need no test.
  for (int i = 0; i < ippGetCount(reasons); ++i) {
    const char* reason = ippGetString(reasons, i, nullptr);
    if (reason != nullptr && std::string_view(reason) != "none") queue.reasons.emplace_back(reason);
  }
  ipp_attribute_t* message = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT);
  if (const char* text = message != nullptr ? ippGetString(message, 0, nullptr) : nullptr) queue.message = text;
  return queue;
}

// Get-Printer-Attributes for the state of a named queue.
QueueStatus AskQueue(http_t* http, const std::string& name) {
  QueueStatus status{name, {}, {}};
  char uri[HTTP_MAX_URI];
  // The URI names the queue, while the request travels over the open connection whatever host the
  // URI gives. The coding flag escapes characters of the name that a URI cannot carry as they are.
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s", name.c_str());
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const kWanted[] = {"printer-state", "printer-state-reasons", "printer-is-accepting-jobs",
                                        "printer-state-message"};
  // The 4 is the number of names in kWanted and must follow it.
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr, kWanted);
  // cupsDoRequest frees the request itself, so the response is all that is left to delete here.
  ipp_t* response = cupsDoRequest(http, request, "/");
  if (Failed(cupsLastError())) {
    status.error = cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND
                       ? "no printer queue named " + Quoted(name)
                       : "printer queue " + Quoted(name) + " cannot be read: " + cupsLastErrorString();
  } else {
    status.attributes = AttributesOf(response);
  }
  ippDelete(response);
  return status;
}

}  // namespace

// Empty when nothing stands in the way. The tests run from the gravest down, so a stopped queue is
// reported as stopped even when it also refuses jobs.
std::string NotReadyReason(const QueueAttributes& queue) {
  if (queue.state == "stopped") return queue.message.empty() ? "stopped" : "stopped (" + queue.message + ")";
  if (!queue.accepting) return "not accepting jobs";
  for (const std::string& reason : queue.reasons) {
    const std::string_view keyword = ReasonKeyword(reason);
    // Empty paper and an offline printer count whatever their suffix; other reasons count only as
    // errors. "media-empty-warning" stops a job, "toner-low-warning" does not.
    if (keyword == "media-empty" || keyword == "offline" || reason.ends_with("-error")) return "reports " + reason;
  }
  return {};
}

// The error goes first, because the attributes were not read when there is one.
std::string QueueStatus::Problem() const {
  if (!error.empty()) return error;
  const std::string reason = NotReadyReason(attributes);
  return reason.empty() ? std::string() : "printer queue " + Quoted(queue) + " is " + reason;
}

std::string CupsServerName() { return cupsServer(); }

// The status carries the resolved name, so a caller that passed an empty one learns which queue is
// the default and can start its job on that same queue.
QueueStatus ReadQueue(const std::string& queue) {
  Connection connection;
  if (connection.http == nullptr) return {queue, {}, NoServer()};
  std::string error;
  const std::string name = ResolveQueue(connection.http, queue, error);
  if (!error.empty()) return {queue, {}, error};
  return AskQueue(connection.http, name);
}

// An id of 0 means that the server has no job yet. Both Finish and Cancel set `finished`, after
// which there is nothing left to cancel. The queue, id and error outlive the connection, so
// callers can still read them once the job has ended.
struct CupsJob::Impl {
  http_t* http = nullptr;
  std::string queue;
  int id = 0;
  bool finished = false;
  std::string error;

  void Close() {
    if (http != nullptr) httpClose(http);
    http = nullptr;
  }
};

CupsJob::CupsJob() : impl_(std::make_unique<Impl>()) {}

// A job that was started but not finished is cancelled, so leaving a function early never leaves a
// half-sent document behind on purpose.
CupsJob::~CupsJob() { Cancel(); }

bool CupsJob::Start(const std::string& queue, const std::string& title, const std::string& format,
                    const Options& options) {
  // Must come before the reset below, which forgets the id and the connection of an earlier job.
  Cancel();
  *impl_ = Impl{};
  impl_->http =
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectTimeoutMs, nullptr);
  if (impl_->http == nullptr) {
    impl_->error = NoServer();
    return false;
  }
  impl_->queue = ResolveQueue(impl_->http, queue, impl_->error);
  // No job exists yet, so closing the connection is enough.
  if (!impl_->error.empty()) {
    impl_->Close();
    return false;
  }
  cups_option_t* list = nullptr;
  int count = 0;
  // Adding an option can move the list and returns the new count, so both are carried from one
  // call to the next.
  for (const auto& [name, value] : options) count = cupsAddOption(name.c_str(), value.c_str(), count, &list);
  impl_->id = cupsCreateJob(impl_->http, impl_->queue.c_str(), title.c_str(), count, list);
  cupsFreeOptions(count, list);
  // Id 0 is a refusal: there is nothing on the server to cancel.
  if (impl_->id == 0) {
    impl_->error = "printer queue " + Quoted(impl_->queue) + " refused the job: " + cupsLastErrorString();
    impl_->Close();
    return false;
  }
  // The final 1 marks this as the job's last document. From here on the server has a job, so a
  // failure goes through Cancel and not just Close.
  if (cupsStartDocument(impl_->http, impl_->queue.c_str(), impl_->id, title.c_str(), format.c_str(), 1) !=
      HTTP_STATUS_CONTINUE) {
    // The text is taken before Cancel, whose own requests would replace the last error.
    impl_->error = "printer queue " + Quoted(impl_->queue) + " refused the document: " + cupsLastErrorString();
    Cancel();
    return false;
  }
  return true;
}

bool CupsJob::Write(std::string_view bytes) {
  if (impl_->http == nullptr || impl_->finished) return false;
  // An empty piece is no failure: CupsPort::EndJob can send one when nothing is held, and so can
  // SendPdfFile when the file's length is a multiple of its buffer.
  if (bytes.empty()) return true;
  if (cupsWriteRequestData(impl_->http, bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE) {
    impl_->error = "printer queue " + Quoted(impl_->queue) + " stopped taking the job: " + cupsLastErrorString();
    Cancel();
    return false;
  }
  return true;
}

// The server's verdict on the whole document arrives here, so a job whose writes all succeeded can
// still be refused. A second call returns false.
bool CupsJob::Finish() {
  if (impl_->http == nullptr || impl_->finished) return false;
  const ipp_status_t status = cupsFinishDocument(impl_->http, impl_->queue.c_str());
  if (Failed(status)) {
    impl_->error = "printer queue " + Quoted(impl_->queue) + " refused the job: " + cupsLastErrorString();
    Cancel();
    return false;
  }
  impl_->finished = true;
  impl_->Close();
  return true;
}

// Can be called in any state and more than once: without a job, or after its end, it just closes
// the connection.
void CupsJob::Cancel() {
  if (!impl_ || impl_->finished || impl_->id == 0) {
    if (impl_) impl_->Close();
    return;
  }
  // The job's own connection is in the middle of its document: it is
  // dropped, and the job cancelled on a fresh one.
  impl_->Close();
  Connection connection;
  if (connection.http != nullptr) cupsCancelJob2(connection.http, impl_->queue.c_str(), impl_->id, 0);
  // Set even when no fresh connection could be made, so later calls do not try again.
  impl_->finished = true;
}

// True from a successful Start until Finish or Cancel.
bool CupsJob::Started() const { return impl_->id != 0 && !impl_->finished; }
int CupsJob::Id() const { return impl_->id; }
const std::string& CupsJob::Queue() const { return impl_->queue; }
const std::string& CupsJob::Error() const { return impl_->error; }

std::string SentJob::Line() const { return "sent to " + queue + " as job " + std::to_string(id); }

namespace {

constexpr std::size_t kFileChunk = 1 << 16;

// Checks that the queue is ready and starts the job of one PDF on it:
// the refusal, or the queue's name with the job ready for the document.
SentJob StartPdf(const PdfPrint& job, CupsJob& cups) {
  // Asked before a job is created, so a queue that is not ready gets none.
  const QueueStatus status = ReadQueue(job.queue);
  if (!status.Ready()) return {status.queue, 0, status.Problem()};
  // Scaling is turned off so that the page keeps its own measurements. A copy count of 0 or less
  // becomes 1.
  CupsJob::Options options{{"print-scaling", "none"}, {"copies", std::to_string(std::max(job.copies, 1))}};
  if (!job.media.empty()) options.emplace_back("media", job.media);
  // Uses the name the check resolved, so the job goes to the queue that was checked even if the
  // default changes in between.
  if (!cups.Start(status.queue, job.title, "application/pdf", options)) return {status.queue, 0, cups.Error()};
  return {status.queue, 0, {}};
}

// Closes the document: the job's id, or why the server did not take it.
SentJob FinishPdf(SentJob started, CupsJob& cups) {
  // The id is filled in only now: until the document is closed, the result carries 0.
  if (!cups.Finish()) return {started.queue, 0, cups.Error()};
  started.id = cups.Id();
  return started;
}

}  // namespace

SentJob SendPdf(const PdfPrint& job, std::string_view pdf) {
  CupsJob cups;
  const SentJob started = StartPdf(job, cups);
  if (!started.Accepted()) return started;
  // The failed Write has already cancelled the job, and its error is still there to read.
  if (!cups.Write(pdf)) return {started.queue, 0, cups.Error()};
  return FinishPdf(started, cups);
}

SentJob SendPdfFile(const PdfPrint& job, const std::string& path) {
  // The file is read in pieces as it is sent, so memory stays flat however long it is.
  std::ifstream in(path, std::ios::binary);
  // The file is opened before the queue is asked, so an unreadable path creates no job. The queue
  // in this result is the one requested, which may be empty.
  if (!in.is_open()) return {job.queue, 0, "cannot read " + path + ": " + std::strerror(errno)};
  CupsJob cups;
  const SentJob started = StartPdf(job, cups);
  if (!started.Accepted()) return started;
  std::vector<char> buffer(kFileChunk);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // The last read usually comes up short and ends the loop, but its bytes still count: 150000
    // bytes go as 65536, 65536 and 18928.
    const auto got = static_cast<std::size_t>(in.gcount());
    if (!cups.Write(std::string_view(buffer.data(), got))) return {started.queue, 0, cups.Error()};
  }
  // Tells a read error from the end of the file. The job is cancelled, since finishing it would
  // print a cut-off document.
  if (in.bad()) {
    cups.Cancel();
    return {started.queue, 0, "cannot read " + path};
  }
  return FinishPdf(started, cups);
}

namespace {

// The same fields as AttributesOf, but from a destination's options, where they are text: state
// "3" is idle. Missing values again read as stopped and not accepting.
QueueAttributes DestAttributes(const cups_dest_t& dest) {
  const auto option = [&](const char* name) {
    const char* value = cupsGetOption(name, dest.num_options, dest.options);
    return value == nullptr ? std::string() : std::string(value);
  };
  QueueAttributes queue;
  const std::string state = option("printer-state");
  queue.state = StateName(state.empty() ? IPP_PSTATE_STOPPED : std::atoi(state.c_str()));
  queue.accepting = option("printer-is-accepting-jobs") == "true";
  queue.reasons = ReasonList(cupsGetOption("printer-state-reasons", dest.num_options, dest.options));
  queue.message = option("printer-state-message");
  return queue;
}

}  // namespace

PrinterList ListPrinters() {
  Connection connection;
  if (connection.http == nullptr) return {{}, NoServer()};
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(connection.http, &dests);
  PrinterList list;
  // A count of 0 is also what a server without queues gives, with the status not-found; that is an
  // empty list, not an error.
  if (count == 0 && Failed(cupsLastError()) && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
    list.error = std::string("the print server cannot list its queues: ") + cupsLastErrorString();
  }
  for (int i = 0; i < count; ++i) {
    if (dests[i].instance != nullptr) continue;  // an lpoptions instance of a queue listed anyway
    list.printers.push_back({dests[i].name, DestAttributes(dests[i]), dests[i].is_default != 0});
  }
  cupsFreeDests(count, dests);
  // Compares bytes, so capitals sort before small letters.
  std::sort(list.printers.begin(), list.printers.end(),
            [](const PrinterEntry& a, const PrinterEntry& b) { return a.name < b.name; });
  return list;
}

// A line reads, for example: office  idle, accepting jobs (default).
std::string PrinterLine(const PrinterEntry& printer) {
  std::string line = printer.name + "  " + printer.attributes.state;
  line += printer.attributes.accepting ? ", accepting jobs" : ", not accepting jobs";
  for (const std::string& reason : printer.attributes.reasons) line += ", " + reason;
  if (printer.isDefault) line += " (default)";
  return line;
}

std::optional<PrintableArea> QueuePrintableArea(const std::string& queue, const std::string& media) {
  Connection connection;
  if (connection.http == nullptr) return std::nullopt;
  cups_dest_t* dest = cupsGetNamedDest(connection.http, queue.empty() ? nullptr : queue.c_str(), nullptr);
  if (dest == nullptr) return std::nullopt;
  cups_dinfo_t* info = cupsCopyDestInfo(connection.http, dest);
  cups_size_t size{};
  int found = 0;
  if (info != nullptr) {
    // An empty `media` asks for the queue's default paper. The answer is copied into `size`, so it
    // outlasts the two frees below.
    found = media.empty()
                ? cupsGetDestMediaDefault(connection.http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size)
                : cupsGetDestMediaByName(connection.http, dest, info, media.c_str(), CUPS_MEDIA_FLAGS_DEFAULT, &size);
    cupsFreeDestInfo(info);
  }
  cupsFreeDests(1, dest);
  if (found == 0 || size.width <= 0 || size.length <= 0) return std::nullopt;
  // 21000 hundredths of a millimetre, the width of A4, become about 595.28 points.
  const auto points = [](int hundredthsMm) { return hundredthsMm / kHundredthsMmPerPoint; };
  return PrintableArea{points(size.width), points(size.length), points(size.left),
                       points(size.right), points(size.top),    points(size.bottom)};
}

std::string PwgMediaName(double widthPoints, double lengthPoints) {
  // PWG names give the short side first.
  const double shortSide = std::min(widthPoints, lengthPoints), longSide = std::max(widthPoints, lengthPoints);
  // Rounded to the nearest hundredth: 595 by 842 points become 20990 by 29704, close enough to A4
  // for CUPS to match it. Either orientation gives the same name.
  const auto hundredthsMm = [](double points) { return static_cast<int>(std::lround(points * kHundredthsMmPerPoint)); };
  const pwg_media_t* media = pwgMediaForSize(hundredthsMm(shortSide), hundredthsMm(longSide));
  // Empty when CUPS has no name for the size.
  return media != nullptr && media->pwg != nullptr ? media->pwg : std::string();
}

}  // namespace host
