/*
 * Turns one input into pages and hands each to the outputs asked for. RunPreview checks the input,
 * loads the faces and opens the outputs, then pushes blocks of bytes through the optional job
 * filter into the interpreter, whose page callback does the drawing. The callback returns nothing,
 * so it shares `error` and `drawFailed` with the read loop, which stops on them. Page and job
 * ranges are checked after reading, when the counts are known. The outputs are closed last, so a
 * run that fails earlier returns without closing them.
 */
#include "preview/runner.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/process.h"
#include "preview/interpreter.h"
#include "preview/job_filter.h"
#include "preview/outputs.h"
#include "preview/stock_drawer.h"
#include "preview/stream_check.h"
#include "render/font_face.h"

namespace preview {

namespace {

constexpr std::size_t kReadSize = 1 << 18;
constexpr long long kLargeInput = 4 << 20;  // shows progress from this size on

struct InputFile {
  std::FILE* file = nullptr;
  bool owned = false;
  long long size = -1;                       // unknown for a pipe
  std::vector<host::FileIdentity> identity;  // a plain file's, for the outputs to spare
  // Standard input is not owned and stays open; the null test is for a file that fopen could not
  // open, which is marked as owned all the same.
  ~InputFile() {
    if (owned && file != nullptr) std::fclose(file);
  }
};

std::string NameOf(const std::string& input) { return input == "-" ? "standard input" : input; }

bool OpenInput(const std::string& input, InputFile& in, std::string& error) {
  if (input == "-") {
    in.file = stdin;
  } else {
    in.file = std::fopen(input.c_str(), "rb");
    in.owned = true;
  }
  const host::OpenFileStatus status = host::StatusOfOpenFile(in.file);
  if (status.error != 0) {
    error = "cannot read " + NameOf(input) + ": " + std::strerror(status.error);
    return false;
  }
  // On Linux fopen opens a directory for reading and only the first read fails, so a directory is
  // told apart here.
  if (status.directory) {
    error = "cannot read " + NameOf(input) + ": " + std::strerror(EISDIR);
    return false;
  }
  // Anything but a plain file keeps size -1, which also keeps the progress line off, and gives the
  // outputs no identity to spare.
  if (status.regular) {
    in.size = status.size;
    in.identity.push_back(status.identity);
  }
  return true;
}

// The progress line, at most five times a second.
class Progress {
 public:
  Progress(std::ostream& out, bool shown) : out_(out), shown_(shown) {}
  void Update(int pages, long long bytesRead, long long size) {
    if (!shown_) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < std::chrono::milliseconds(200)) return;
    last_ = now;
    // The carriage return draws over the previous progress line, so End must supply the newline
    // before other messages follow.
    out_ << "\r" << kProgramName << ": " << pages << " pages";
    if (size > 0) out_ << ", " << bytesRead * 100 / size << "% read";
    out_ << "   " << std::flush;
    drawn_ = true;
  }
  void End() {
    if (drawn_) out_ << "\n";
    drawn_ = false;
  }

 private:
  std::ostream& out_;
  bool shown_;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point last_{};
};

struct Outputs {
  std::unique_ptr<PdfOutput> pdf;
  std::unique_ptr<PngOutput> png;
};

// Protect is called before Open, so that an output knows the input's identity by the time it opens
// its own files.
bool OpenOutputs(const Options& o, Faces faces, const InputFile& in, Outputs& out, std::string& error) {
  if (!o.pdf.empty()) {
    out.pdf = std::make_unique<PdfOutput>(faces, o.pdf);
    out.pdf->Protect(in.identity);
    if (!out.pdf->Open(error)) return false;
  }
  if (!o.pngFolder.empty()) {
    out.png = std::make_unique<PngOutput>(faces, o.pngFolder, o.dpi);
    out.png->Protect(in.identity);
    if (!out.png->Open(error)) return false;
  }
  return true;
}

bool CloseOutputs(Outputs& out, std::string& error) {
  if (out.png && !out.png->Close(error)) return false;
  if (out.pdf && !out.pdf->Close(error)) return false;
  return true;
}

// The typefaces: DejaVu Sans Mono for draft, Liberation Mono for NLQ when
// it is there (else NLQ is drawn in the draft face).
struct LoadedFaces {
  render::FontFacePtr draft, letterQuality;
  Faces faces() const { return {draft.get(), letterQuality.get()}; }
};

bool LoadFaces(LoadedFaces& loaded, std::ostream& messages, std::string& error) {
  std::string note;
  loaded.draft = render::FindMonospaceFont(note, error);
  if (!loaded.draft) return false;
  if (!note.empty()) messages << kProgramName << ": " << note << "\n";
  std::string nlqNote, nlqError;
  loaded.letterQuality = render::FindFont({kLetterQualityFamily, "monospace", "fonts-liberation2"}, nlqNote, nlqError);
  // Any note drops the face that was found, and nlqError is not reported: NLQ text can do without
  // its own face, while a missing draft face ends the run.
  if (!nlqNote.empty()) loaded.letterQuality.reset();
  return true;
}

std::string Plural(long long n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The page sheet, where the page image lies on it, and what lies behind.
PaperLayout PageLayout(const Options& o, int pageLength) {
  PaperLayout layout = o.stockGiven ? StockLayout(o.stock, pageLength) : LayoutFor(o.paper, pageLength);
  // The options' shifts add to the sheet's own offsets and leave its size alone: a shift of 10
  // points moves the line on Letter from 18 to 28.
  layout.left += o.left;
  layout.top += o.top;
  return layout;
}

}  // namespace

int RunPreview(const Options& o, std::ostream& messages, bool terminal, const PageWatch& watch) {
  const auto fail = [&](const std::string& error) {
    messages << kProgramName << ": " << error << "\n";
    return 1;
  };
  const auto warn = [&](const std::string& warning) { messages << kProgramName << ": " << warning << "\n"; };
  InputFile in;
  std::string error;
  if (!OpenInput(o.input, in, error)) return fail(error);
  std::vector<char> buffer(kReadSize);
  // The first block is read before any output is opened, so that a refused input leaves the
  // outputs untouched. The loop below feeds this same block.
  std::size_t n = std::fread(buffer.data(), 1, buffer.size(), in.file);
  if (!o.force) {
    const std::string what = NotAPrinterStream(std::string_view(buffer.data(), n));
    if (!what.empty()) return fail(NameOf(o.input) + " is no printer stream but " + what + " (--force renders it)");
  }
  // Declared before the outputs, which get plain pointers to these faces: locals are destroyed in
  // reverse order, so the faces outlive them.
  LoadedFaces faces;
  if (!LoadFaces(faces, messages, error)) return fail(error);
  Outputs out;
  if (!OpenOutputs(o, faces.faces(), in, out, error)) return fail(error);

  Progress progress(messages, terminal && in.size >= kLargeInput);
  long long bytesRead = 0;
  bool drawFailed = false, anyInk = false;
  int pictures = 0;
  double webTop = 0;
  // This callback runs while the printer is being fed or finished, and everything it captures by
  // reference must live until then.
  Interpreter printer(o.lines * kLineHeight, [&](const Page& page) {
    progress.Update(page.number, bytesRead, in.size);
    const PaperLayout layout = PageLayout(o, page.length);
    const Backdrop backdrop{o.stockGiven ? &o.stock : nullptr, webTop};
    // Counted for pages outside the range too, so that labels and holes lie where they would in a
    // full run: with 792-point pages, page 3 starts at 1584.
    webTop += layout.height;
    // Ink is looked for on skipped pages as well, because the warning below speaks of the whole
    // input.
    anyInk = anyInk || !page.Blank();
    // A lastPage of 0 means no upper end. After a failure the printer may still complete pages
    // from the current block; they are passed over.
    if (drawFailed || page.number < o.firstPage || (o.lastPage != 0 && page.number > o.lastPage)) return;
    // The count goes up before the test, so picture 10000 is still written and the next one stops
    // the run, unless forced.
    if (out.png && ++pictures > kMaxPictures && !o.force) {
      error = "more than " + std::to_string(kMaxPictures) + " pictures: stopped (--force writes them all)";
      drawFailed = true;
      return;
    }
    if (out.pdf) out.pdf->Add(page, layout, backdrop);
    if (out.pdf && watch) watch(page, layout);
    if (out.png && !out.png->Add(page, layout, error, backdrop)) drawFailed = true;
  });
  std::optional<JobFilter> jobs;
  if (o.jobsGiven) {
    jobs.emplace(o.firstJob, o.lastJob, o.lastJobOnly, [&](std::string_view bytes) { printer.Feed(bytes); });
  }
  const auto feed = [&](std::string_view bytes) {
    if (jobs)
      jobs->Feed(bytes);
    else
      printer.Feed(bytes);
  };
  // The first pass uses the block already read. fread returns a short count only at the end or on
  // an error, so a short block ends the loop; an input of exactly one block takes another read
  // that gives 0 bytes.
  for (bool first = true; !drawFailed; first = false) {
    if (!first) n = std::fread(buffer.data(), 1, buffer.size(), in.file);
    bytesRead += static_cast<long long>(n);
    feed(std::string_view(buffer.data(), n));
    if (n < buffer.size()) break;
  }
  const bool readFailed = std::ferror(in.file) != 0;
  // Kept at once, since the calls below may change errno before the message is made.
  const int readError = errno;
  // The filter finishes before the printer, so that whatever it still passes on arrives ahead of
  // the printer's own Finish.
  if (jobs && !drawFailed && !readFailed) jobs->Finish();
  if (!drawFailed && !readFailed) printer.Finish();
  if (!drawFailed && out.png && !out.png->Wait(error)) drawFailed = true;
  progress.End();
  if (drawFailed) return fail(error);
  if (readFailed) return fail("cannot read " + NameOf(o.input) + ": " + std::strerror(readError));
  // With 3 jobs, a range of 5-6 fails here, while 2-5 is rendered as 2-3 with a warning further
  // down.
  if (jobs && !o.lastJobOnly && o.firstJob > jobs->Jobs()) {
    return fail("--job " + std::to_string(o.firstJob) + ": " + NameOf(o.input) + " has " +
                Plural(jobs->Jobs(), "job", "jobs"));
  }
  const int pages = printer.PagesDone();
  if (o.pagesGiven && o.firstPage > pages) {
    return fail("--pages " + std::to_string(o.firstPage) + "-" + std::to_string(o.lastPage) + ": " + NameOf(o.input) +
                " has " + Plural(pages, "page", "pages"));
  }
  if (o.pagesGiven && o.lastPage > pages) {
    warn("--pages " + std::to_string(o.firstPage) + "-" + std::to_string(o.lastPage) + ": " + NameOf(o.input) +
         " has " + Plural(pages, "page", "pages") + ", rendered " + std::to_string(o.firstPage) + "-" +
         std::to_string(pages));
  }
  if (jobs && !o.lastJobOnly && o.lastJob > jobs->Jobs()) {
    warn("--job " + std::to_string(o.firstJob) + "-" + std::to_string(o.lastJob) + ": " + NameOf(o.input) + " has " +
         Plural(jobs->Jobs(), "job", "jobs") + ", rendered " + std::to_string(o.firstJob) + "-" +
         std::to_string(jobs->Jobs()));
  }
  if (bytesRead == 0) {
    warn(NameOf(o.input) + " is empty: one blank page");
  } else if (!anyInk) {
    warn(NameOf(o.input) + " prints nothing: " + Plural(pages, "blank page", "blank pages"));
  }
  if (printer.EndedInSequence()) warn(NameOf(o.input) + " ends inside a control sequence, which was left off");
  if (printer.DroppedCharacters() > 0) {
    warn(std::to_string(printer.DroppedCharacters()) + " characters printed over a full page were left off");
  }
  if (pictures > kMaxPictures)
    warn("wrote " + Plural(pictures, "picture", "pictures") + " (more than " + std::to_string(kMaxPictures) + ")");
  if (!CloseOutputs(out, error)) return fail(error);
  return 0;
}

}  // namespace preview
