/*
 * Moves the label on display between its slots in CurrentLabel and a file on disk, and redraws the
 * label box to match. Loading takes two steps: OpenLabelFile puts the open file in p.LabelFile,
 * then LoadLabel reads and closes it. ReloadLabel joins both and empties the display when opening
 * fails. Saving goes through WriteFile and does not touch that channel.
 */
#include "storage/label_file.h"

#include "panels/panels.h"
#include "screen/colours.h"
#include "screen/message_line.h"
#include "screen/mouse_driver.h"
#include "screen/tones.h"
#include "screen/windows.h"
#include "storage/file_names.h"

namespace pronset {

namespace {

constexpr const char* kSaveFailed = "NO SAVE: Label Could Not Be Written !";
constexpr int kFailurePauseMs = 2600;
constexpr int kLastShownLine = 6;  // the label box has rows for six lines

std::string& Slot(Program& p, int n) { return p.CurrentLabel.Lines[static_cast<std::size_t>(n)]; }

void ClearLabelBox(Program& p) {
  DrawShadow(p, p.Windows.LabelShadow);
  SelectPanel(p, p.Windows.LabelWindow, kNoticePair);
  p.host.console.ClearWindow();
}

// Shows the first six lines of the label in the label box.
void ShowLoadedLines(Program& p, int stored) {
  for (int n = 1; n <= stored && n <= kLastShownLine; ++n) {
    p.host.console.GotoXY(2, n + 1);
    p.host.console.Write(Slot(p, n));
  }
}

}  // namespace

std::string LabelFileBytes(const CurrentLabelRecord& label) {
  // Slot 0 is left out, as the label's lines count from 1.
  return LabelFileBytes(std::span<const std::string, kLabelLines>(label.Lines.data() + 1, kLabelLines));
}

bool SaveLabel(Program& p) {
  ShowMessage(p, "SAVING LABEL", kNoticePair, 32);
  if (!p.host.files.WriteFile(p.CurrentLabel.FileName, LabelFileBytes(p.CurrentLabel))) {
    ShowMessage(p, kSaveFailed, kWarningPair, 19);
    ErrorTone(p);
    Pause(p, kFailurePauseMs);
    return false;
  }
  Pause(p, 450);
  // The flags change only after a successful write, so a failed save leaves a changed label still
  // marked as changed.
  p.CurrentLabel.Present = true;
  p.CurrentLabel.Changed = false;
  DrawLabelBox(p);
  return true;
}

bool OpenLabelFile(Program& p, const std::string& name) {
  p.LabelFile = p.host.files.OpenText(name);
  return p.LabelFile != nullptr;
}

void ShowLabelNotFound(Program& p) {
  ShowMessage(p, "NO LOAD: Label Not Found !", kNoticePair, 25);
  ErrorTone(p);
  Pause(p, 1700);
}

bool LoadLabel(Program& p) {
  if (!p.LabelFile) {
    ShowLabelNotFound(p);
    return false;
  }
  ShowMessage(p, "LOADING LABEL", kNoticePair, 32);
  Pause(p, 200);
  HideMouse(p);
  ClearLabelBox(p);
  const int stored = TakeLoadedLines(p.CurrentLabel, ReadLabelFileLines(p.LabelFile->Reader(), kLastStoredLine));
  // The reader comes from the open file, so the file is closed only after its lines are taken.
  p.LabelFile.reset();
  ShowLoadedLines(p, stored);
  ShowMouse(p);
  return true;
}

bool ReloadLabel(Program& p) {
  if (OpenLabelFile(p, p.CurrentLabel.FileName)) return LoadLabel(p);
  // The label's file is gone (a "NEW.LAB" not saved, or a file removed):
  // what the slots hold now is not that label, so none is left on display.
  ClearLabelLines(p);
  p.CurrentLabel.FileName = "NONE";
  p.CurrentLabel.Present = false;
  p.CurrentLabel.Changed = false;
  HideMouse(p);
  ClearLabelBox(p);
  ShowMouse(p);
  return false;
}

bool DisplayedLabelUnfiled(Program& p) { return p.CurrentLabel.Present && !FileExists(p, p.CurrentLabel.FileName); }

bool DisplayedLabelNeedsSaving(Program& p) {
  const CurrentLabelRecord& label = p.CurrentLabel;
  // The disk is asked last, and only for an unchanged label not called "NEW.LAB"; a saved
  // "ANN.LAB" whose file was removed still gives true.
  return label.Present && (label.Changed || label.FileName == "NEW.LAB" || DisplayedLabelUnfiled(p));
}

}  // namespace pronset
