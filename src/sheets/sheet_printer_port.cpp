/*
 * Lays each label job out as a PDF on a template's sheets and hands it to a queue or a file. Open
 * comes first: it fills the template, calibration and fonts, and an empty sheet_ after it marks a
 * port that can print nothing, with the reason in setupProblem_. TakeLabelJob lays out, delivers
 * and stores the next free label, leaving its outcome in failed_ and problem_. Status reports a
 * failure from there once, then goes back to checking the target itself.
 */
#include "sheets/sheet_printer_port.h"

#include "host/cp437.h"
#include "host/cups_queue.h"
#include "host/output_target.h"
#include "render/atomic_file.h"
#include "sheets/calibration_store.h"
#include "sheets/next_label_store.h"
#include "sheets/template_catalog.h"

namespace sheets {

namespace {

constexpr const char* kDefaultCalibration = "default";

// The template a binding names, or none with `error`.
std::optional<SheetTemplate> BoundTemplate(const host::PortBindingLine& binding, std::string& error) {
  const Catalog catalog = LoadCatalog(GlabelsTemplateFolders());
  const SheetTemplate* sheet = ChosenTemplate(catalog, binding.sheets->templateName, error);
  if (sheet == nullptr) return std::nullopt;
  // Copied out, since `sheet` points into the local catalog, which ends with this call.
  return *sheet;
}

// The calibration stored under the queue's name, else the default one, else none.
Calibration StoredFor(const std::string& queue) {
  std::string problem;
  const auto stored = ReadCalibrations(CalibrationFilePath(), problem);
  // `problem` goes no further: with nothing read, the job is laid with a default-constructed
  // Calibration.
  if (!stored) return {};
  if (!queue.empty() && stored->count(queue) != 0) return ToCalibration(stored->at(queue));
  if (stored->count(kDefaultCalibration) != 0) return ToCalibration(stored->at(kDefaultCalibration));
  return {};
}

}  // namespace

SheetPrinterPort::SheetPrinterPort(const host::PortBindingLine& binding, std::string directory)
    : binding_(binding), directory_(std::move(directory)) {}

void SheetPrinterPort::Open(const std::string& portName) {
  portName_ = portName;
  setupProblem_.clear();
  sheet_ = BoundTemplate(binding_, setupProblem_);
  if (!sheet_) return;
  calibration_ = StoredFor(binding_.queue);
  // Missing fonts empty the template too, so the one test of sheet_ in NotReady and TakeLabelJob
  // covers both failures.
  if (!FindJobFonts(fonts_, setupProblem_)) sheet_.reset();
}

bool SheetPrinterPort::Write(std::string_view bytes) {
  // The printer bytes of a job are not for sheets: its labels come whole.
  (void)bytes;
  return true;
}

std::string SheetPrinterPort::Target() const {
  const std::string& file = binding_.sheets->file;
  return file.empty() ? "cups:" + binding_.queue : "file:" + file;
}

std::string SheetPrinterPort::NotReady() const {
  if (!sheet_) return setupProblem_;
  const std::string& file = binding_.sheets->file;
  if (file.empty()) return host::ReadQueue(binding_.queue).Problem();
  const std::string path = directory_ + "/" + file;
  // Deliver gathers these identities again for its own Protect call, as the directory may change
  // between this check and the write.
  const host::TargetRefusal refusal = host::CheckOutputTarget(path, host::ProgramFileIdentities(directory_));
  if (refusal == host::TargetRefusal::None) return {};
  return "cannot write " + path + ": " + std::string(host::RefusalReason(refusal));
}

std::uint8_t SheetPrinterPort::Status() {
  if (failed_) {
    // Reading the failure clears it: this check gives time-out and leaves the job's problem_
    // standing, and the next one tests the target afresh.
    failed_ = false;
    return host::TimeOutStatusFor(portName_);
  }
  problem_ = NotReady();
  return problem_.empty() ? host::ReadyStatusFor(portName_) : host::TimeOutStatusFor(portName_);
}

bool SheetPrinterPort::Deliver(const std::string& pdf, std::string& error) const {
  const std::string& file = binding_.sheets->file;
  if (!file.empty()) {
    render::AtomicFile out(directory_ + "/" + file);
    out.Protect(host::ProgramFileIdentities(directory_));
    if (!out.Open(error)) return false;
    out.Write(pdf.data(), pdf.size());
    return out.Commit(error);
  }
  // sheet_ is dereferenced unchecked here; TakeLabelJob returns before this call when it is empty.
  const host::PdfPrint print{binding_.queue, host::PwgMediaName(sheet_->paperWidth, sheet_->paperHeight), 1,
                             host::Cp437ToUtf8(title_)};
  const host::SentJob sent = host::SendPdf(print, pdf);
  error = sent.error;
  return sent.Accepted();
}

void SheetPrinterPort::TakeLabelJob(const host::LabelJob& job) {
  if (!sheet_) {
    failed_ = true;
    problem_ = setupProblem_;
    return;
  }
  // An empty Labels job leaves failed_ and problem_ as they were; a job of another kind goes on
  // even without labels.
  if (job.labels.empty() && job.kind == host::LabelJobKind::Labels) return;
  const bool continued = binding_.sheets->continueSheets;
  const std::string key = NameKey(sheet_->Name());
  const int first = continued ? ReadNextLabel(directory_, key, Target()) : 1;
  LaidJob laid;
  std::string error;
  // The order matters: nothing is delivered unless the layout succeeded, and the position is saved
  // only after delivery. If a job starting at label 5 cannot be sent, 5 stays stored and the next
  // job starts there again.
  bool done = LayLabelJob(*sheet_, job, first, calibration_, fonts_.Faces(), laid, error) && Deliver(laid.pdf, error);
  if (done && continued) done = SaveNextLabel(directory_, key, Target(), laid.nextFree, error);
  failed_ = !done;
  problem_ = error;
}

std::unique_ptr<host::PrinterPort> MakeSheetPrinter(const host::PortBindingLine& binding, host::DosFiles& files) {
  return std::make_unique<SheetPrinterPort>(binding, files.Directory());
}

std::string SheetPrinterTemplateText(const host::PortBindingLine& binding, bool& found) {
  std::string error;
  const auto sheet = BoundTemplate(binding, error);
  found = sheet.has_value();
  if (!sheet) return error;
  return sheet->Name() + " (" + PaperLabel(*sheet) + ", " + std::to_string(sheet->LabelsPerSheet()) + " labels)";
}

}  // namespace sheets
