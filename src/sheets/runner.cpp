/*
 * Turns the options into an exit code by one of four runs: templates listed, a calibration stored,
 * a calibration sheet drawn, or labels drawn. The first two finish before a template or a font is
 * looked for; the drawing runs share the order catalog, template, calibration, fonts, signal
 * cleanup, pages. WritePages brackets both drawing runs: it opens the outputs, lets a callback add
 * pages, and closes them only when that went well. Errors that end a run go through
 * Messages::Fail, which prints one line and yields the exit code.
 */
#include "sheets/runner.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "host/cp437.h"
#include "host/dos_files.h"
#include "labelfile/label_format.h"
#include "render/font_face.h"
#include "render/removal_on_signal.h"
#include "sheets/cairo_measure.h"
#include "sheets/calibration_store.h"
#include "sheets/label_selection.h"
#include "sheets/page_outputs.h"
#include "sheets/sheet_drawer.h"
#include "sheets/sheet_layout.h"
#include "sheets/template_catalog.h"

namespace sheets {

namespace {

// Writes one line on the messages, with the program's name before it.
struct Messages {
  std::ostream& out;
  void Line(const std::string& text) const { out << kProgramName << ": " << text << "\n"; }
  int Fail(const std::string& text, int code = kExitFailed) const {
    Line(text);
    return code;
  }
};

Catalog ReadCatalog(const Options& o, const Messages& messages) {
  std::vector<std::string> folders = GlabelsTemplateFolders();
  folders.insert(folders.end(), o.templateFolders.begin(), o.templateFolders.end());
  Catalog catalog = LoadCatalog(folders);
  // A problem found while loading costs a line, not the run, which goes on with what was loaded.
  for (const std::string& problem : catalog.problems) messages.Line(problem);
  return catalog;
}

// The command line's offset and scale over a stored calibration.
StoredCalibration WithCommandLine(StoredCalibration base, const Options& o) {
  if (o.offsetMm) std::tie(base.offsetXMm, base.offsetYMm) = *o.offsetMm;
  if (o.scalePercent) std::tie(base.scaleXPercent, base.scaleYPercent) = *o.scalePercent;
  return base;
}

// The calibration stored under `name`: none when there is none.
std::optional<StoredCalibration> Stored(const std::string& name, const Messages& messages) {
  std::string problem;
  const auto stored = ReadCalibrations(CalibrationFilePath(), problem);
  // The problem is told here and does not end the run; when nothing could be read the caller gets
  // the same nullopt as for a name that is not stored.
  if (!problem.empty()) messages.Line(problem);
  if (!stored || stored->count(name) == 0) return std::nullopt;
  return stored->at(name);
}

// The printer's correction: the one stored (for --printer, else the
// default one when stored) with the command line's values over it.
bool ChosenCalibration(const Options& o, const Messages& messages, Calibration& calibration, std::string& error) {
  StoredCalibration chosen;
  // Switching calibration off skips only the stored values; an offset or scale on the command line
  // still counts. A missing "default" entry is no error and leaves the plain StoredCalibration,
  // but a printer that was named must have an entry, or sheets would come out uncorrected without
  // a word.
  if (!o.noCalibration) {
    const auto stored = Stored(o.printer.empty() ? "default" : o.printer, messages);
    if (stored) {
      chosen = *stored;
    } else if (!o.printer.empty()) {
      error = "no calibration stored for printer '" + o.printer + "' in " + CalibrationFilePath();
      return false;
    }
  }
  chosen = WithCommandLine(chosen, o);
  calibration = ToCalibration(chosen);
  return true;
}

std::optional<pronset::NameRange> RangeOf(const Options& o) {
  if (!o.range) return std::nullopt;
  std::string first, last;
  host::Utf8ToCp437(o.range->first, first);
  host::Utf8ToCp437(o.range->second, last);
  // The bounds are cut after the conversion because code page 437 takes one byte a character, so
  // substr counts characters; in UTF-8 an accented letter takes two bytes and could be cut in
  // half.
  const auto typed = [](std::string bound) { return bound.substr(0, pronset::kLongestListedName); };
  return pronset::OrderedNameRange(typed(first), typed(last));
}

std::vector<SheetLabel> ReadLabels(const Options& o, const Messages& messages) {
  host::DosFiles files(o.directory);
  const LabelChoice choice{o.names, RangeOf(o)};
  std::vector<SheetLabel> labels;
  for (const std::string& name :
       ChooseLabelNames(files, choice, [&](const std::string& line) { messages.Line(line); })) {
    std::string problem;
    auto label = ReadSheetLabel(files, name, problem);
    if (label) {
      labels.push_back(std::move(*label));
    } else {
      // One bad label does not stop the others. The name is in code page 437 and has to be
      // converted for the message.
      messages.Line(host::Cp437ToUtf8(name) + ": " + problem + "; left out");
    }
  }
  return labels;
}

struct Fonts {
  render::FontFacePtr regular;
  render::FontFacePtr bold;
};

bool FindFonts(const std::string& family, const Messages& messages, Fonts& fonts, std::string& error) {
  std::string note;
  fonts.regular = render::FindFont({family, "sans-serif", "fonts-dejavu-core"}, note, error);
  if (!fonts.regular) return false;
  if (!note.empty()) messages.Line(note);
  note.clear();
  // The bold face is looked for under the same family and is required too, as the drawer is handed
  // both. Its note is not printed; only the regular face's is.
  fonts.bold = render::FindFont({family, "sans-serif", "fonts-dejavu-core", true}, note, error);
  return fonts.bold != nullptr;
}

// Writes the pages, page by page.
int WritePages(const Options& o, const Messages& messages, const std::function<int(PageOutputs&, std::string&)>& lay) {
  PageOutputs outputs(o.pdf, o.pngFolder, o.dpi);
  std::string error;
  if (!outputs.Open(error)) return messages.Fail(error);
  // Only the sign of `pages` matters: below zero means a page failed and `error` says why. Close
  // is then not reached, so the outputs never get their names.
  const int pages = lay(outputs, error);
  if (pages < 0 || !outputs.Close(error)) return messages.Fail(error);
  return kExitDone;
}

int LabelsRun(const Options& o, const SheetTemplate& sheet, const Calibration& calibration, Fonts& fonts,
              const Messages& messages, const PageWatch& watch) {
  // Checked here because PageFiller would otherwise start at the first cell without a word: with
  // 30 labels a sheet, --first 31 ends the run with code 2.
  if (o.first > sheet.LabelsPerSheet()) {
    return messages.Fail("--first " + std::to_string(o.first) + ": " + sheet.Name() + " has " +
                             std::to_string(sheet.LabelsPerSheet()) + " labels a sheet",
                         kExitUsage);
  }
  std::error_code code;
  // The overload with an error code does not throw; a path that cannot be examined counts as no
  // directory.
  if (!std::filesystem::is_directory(o.directory, code)) {
    return messages.Fail("cannot read the labels of " + o.directory + ": not a directory");
  }
  // Must stay unchanged until the pages are written: the placed labels point into this vector, and
  // the drawer keeps its glyphs by those addresses.
  const std::vector<SheetLabel> labels = ReadLabels(o, messages);
  if (labels.empty()) return messages.Fail("no labels to print in " + o.directory + "; nothing written");
  LayoutOptions layout;
  layout.first = o.first;
  layout.fill = o.fill;
  layout.copies = o.copies;
  layout.outline = o.outline;
  // The option is in millimetres, the layout in points: 4 mm become about 11.34 points.
  layout.edgeMargin = o.edgeMarginMm * kPointsPerMm;
  layout.style.largestSize = o.size;
  layout.style.align = o.align;
  layout.style.firstFace = o.boldFirst ? Face::Bold : Face::Regular;
  layout.calibration = calibration;
  // Plain pointers into `fonts`, which the caller keeps alive for the whole run.
  const FaceSet faces{fonts.regular.get(), fonts.bold.get()};
  CairoMeasure measure(faces);
  SheetDrawer drawer(faces);
  return WritePages(o, messages, [&](PageOutputs& outputs, std::string& error) {
    // LaySheets counts a page before handing it on, so its result includes a page that failed.
    // This flag tells the two apart and becomes the -1 that WritePages looks for.
    bool failed = false;
    const Warn warn = [&](const std::string& line) { messages.Line(line); };
    const int pages = LaySheets(sheet, labels, layout, measure, warn, [&](const SheetPage& page) {
      failed = !outputs.AddPage(
          page.number, sheet.paperWidth, sheet.paperHeight,
          [&](cairo_t* cr) { drawer.DrawPage(cr, sheet, page, o.outline); }, error);
      // The watch sees a page only after it was added, so what it gathers matches the pages
      // written. An empty watch is not called.
      if (!failed && watch) watch(page, sheet.paperWidth, sheet.paperHeight);
      return !failed;
    });
    return failed ? -1 : pages;
  });
}

int CalibrationRun(const Options& o, const SheetTemplate& sheet, const Calibration& calibration, Fonts& fonts,
                   const Messages& messages, const PageWatch& watch) {
  SheetDrawer drawer({fonts.regular.get(), fonts.bold.get()});
  return WritePages(o, messages, [&](PageOutputs& outputs, std::string& error) {
    const bool done = outputs.AddPage(
        1, sheet.paperWidth, sheet.paperHeight, [&](cairo_t* cr) { drawer.DrawCalibration(cr, sheet, calibration); },
        error);
    // The page has a number but no labels, so a watcher gets the sheet's size and no text
    // positions.
    if (done && watch) watch(SheetPage{1, {}}, sheet.paperWidth, sheet.paperHeight);
    return done ? 1 : -1;
  });
}

int ListTemplates(const Options& o, std::ostream& out, const Messages& messages) {
  const Catalog catalog = ReadCatalog(o, messages);
  // Notes are told only when templates are listed; problems are told by ReadCatalog in the drawing
  // runs as well.
  for (const std::string& note : catalog.notes) messages.Line(note);
  const auto matching = MatchingTemplates(catalog, o.listWord);
  for (const SheetTemplate* sheet : matching) out << ListLine(*sheet) << "\n";
  if (matching.empty()) return messages.Fail("no template holds '" + o.listWord + "'");
  return kExitDone;
}

bool GoodPrinterName(const std::string& name) {
  // The test for an empty name has to come first, since front() and back() need at least one
  // character.
  return !name.empty() && name.find_first_of("[]#=\r\n") == std::string::npos && name.front() != ' ' &&
         name.back() != ' ';
}

int StoreCalibration(const Options& o, std::ostream& out, const Messages& messages) {
  if (!GoodPrinterName(o.saveAs)) return messages.Fail("'" + o.saveAs + "' cannot name a printer", kExitUsage);
  // Starts from what is already stored under this name, so a value not given is kept: with offset
  // 1, 0.5 mm stored, giving only --scale 99.8,100 changes the scale and leaves the offset.
  const StoredCalibration values = WithCommandLine(Stored(o.saveAs, messages).value_or(StoredCalibration{}), o);
  const std::string path = CalibrationFilePath();
  std::string error;
  if (!SaveCalibration(path, o.saveAs, values, error)) return messages.Fail(error);
  out << "calibration '" << o.saveAs << "' stored in " << path << "\n";
  return kExitDone;
}

}  // namespace

int RunSheets(const Options& o, std::ostream& out, std::ostream& messageStream, const PageWatch& watch) {
  const Messages messages{messageStream};
  if (o.task == Task::ListTemplates) return ListTemplates(o, out, messages);
  if (o.task == Task::SaveCalibration) return StoreCalibration(o, out, messages);
  const Catalog catalog = ReadCatalog(o, messages);
  std::string error;
  const SheetTemplate* sheet = ChosenTemplate(catalog, o.templateName, error);
  if (sheet == nullptr) return messages.Fail(error, kExitUsage);
  Calibration calibration;
  if (!ChosenCalibration(o, messages, calibration, error)) return messages.Fail(error);
  Fonts fonts;
  if (!FindFonts(o.font, messages, fonts, error)) return messages.Fail(error);
  // Set before WritePages opens the outputs, so that a stop during the drawing finds the cleanup
  // in place.
  render::RemoveOutputsOnSignals(kProgramName);
  if (o.task == Task::Calibrate) return CalibrationRun(o, *sheet, calibration, fonts, messages, watch);
  return LabelsRun(o, *sheet, calibration, fonts, messages, watch);
}

}  // namespace sheets
