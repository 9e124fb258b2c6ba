#include "preview/runner.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "preview/interpreter.h"
#include "preview/outputs.h"
#include "render/font_face.h"

namespace preview {

namespace {

constexpr std::size_t kReadSize = 1 << 18;
constexpr long long kLargeInput = 4 << 20;  // shows progress from this size on

struct InputFile {
  std::FILE* file = nullptr;
  bool owned = false;
  long long size = -1;  // unknown for a pipe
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
  struct stat info {};
  if (in.file == nullptr || fstat(fileno(in.file), &info) != 0) {
    error = "cannot read " + NameOf(input) + ": " + std::strerror(errno);
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    error = "cannot read " + NameOf(input) + ": " + std::strerror(EISDIR);
    return false;
  }
  if (S_ISREG(info.st_mode)) in.size = info.st_size;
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

bool OpenOutputs(const Options& o, cairo_font_face_t* face, Outputs& out, std::string& error) {
  if (!o.pdf.empty()) {
    out.pdf = std::make_unique<PdfOutput>(face, o.pdf);
    if (!out.pdf->Open(error)) return false;
  }
  if (!o.pngFolder.empty()) {
    out.png = std::make_unique<PngOutput>(face, o.pngFolder, o.dpi);
    if (!out.png->Open(error)) return false;
  }
  return true;
}

bool CloseOutputs(Outputs& out, std::string& error) {
  if (out.pdf && !out.pdf->Close(error)) return false;
  if (out.png && !out.png->Close(error)) return false;
  return true;
}

}  // namespace

int RunPreview(const Options& o, std::ostream& messages, bool terminal) {
  const auto fail = [&](const std::string& error) {
    messages << kProgramName << ": " << error << "\n";
    return 1;
  };
  InputFile in;
  std::string error, note;
  if (!OpenInput(o.input, in, error)) return fail(error);
  render::FontFacePtr face = render::FindMonospaceFont(note, error);
  if (!face) return fail(error);
  if (!note.empty()) messages << kProgramName << ": " << note << "\n";
  Outputs out;
  if (!OpenOutputs(o, face.get(), out, error)) return fail(error);

  Progress progress(messages, terminal && in.size >= kLargeInput);
  long long bytesRead = 0;
  bool drawFailed = false;
  Interpreter printer(o.lines * kLineHeight, [&](const Page& page) {
    progress.Update(page.number, bytesRead, in.size);
    if (drawFailed || page.number < o.firstPage || (o.lastPage != 0 && page.number > o.lastPage)) return;
    const PaperLayout layout = LayoutFor(o.paper, page.length);
    if (out.pdf) out.pdf->Add(page, layout);
    if (out.png && !out.png->Add(page, layout, error)) drawFailed = true;
  });
  std::vector<char> buffer(kReadSize);
  while (!drawFailed) {
    const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), in.file);
    bytesRead += static_cast<long long>(n);
    printer.Feed(std::string_view(buffer.data(), n));
    if (n < buffer.size()) break;
  }
  const bool readFailed = std::ferror(in.file) != 0;
  const int readError = errno;
  if (!drawFailed && !readFailed) printer.Finish();
  progress.End();
  if (drawFailed) return fail(error);
  if (readFailed) return fail("cannot read " + NameOf(o.input) + ": " + std::strerror(readError));
  const int pages = printer.PagesDone();
  if (o.pagesGiven && (o.lastPage > pages || o.firstPage > pages)) {
    return fail("--pages " + std::to_string(o.firstPage) + "-" + std::to_string(o.lastPage) + ": " + NameOf(o.input) +
                " has " + std::to_string(pages) + (pages == 1 ? " page" : " pages"));
  }
  if (bytesRead == 0) messages << kProgramName << ": " << NameOf(o.input) << " is empty: one blank page\n";
  if (printer.DroppedCharacters() > 0) {
    messages << kProgramName << ": " << printer.DroppedCharacters()
             << " characters printed over a full page were left off\n";
  }
  if (!CloseOutputs(out, error)) return fail(error);
  return 0;
}

}  // namespace preview
