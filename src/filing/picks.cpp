#include "filing/picks.h"

#include <optional>

#include "listing/listing.h"
#include "panels/panels.h"
#include "state/control.h"
#include "storage/file_names.h"
#include "storage/label_file.h"
#include "storage/save_dialogue.h"

namespace pronset {

namespace {

constexpr std::size_t kRangeBoundLength = 12;

std::optional<std::string> ListedName(const Program& p, int entry) {
  if (entry < 1 || entry > p.LabelDirectory.Count) return std::nullopt;
  return p.LabelDirectory.Names[static_cast<std::size_t>(entry)];
}

void MarkPausedListingStopped(Program& p) {
  if (!p.ListComplete) MarkListingStoppedByPick(p);
}

}  // namespace

void PickLoad(Program& p, int entry) {
  // The name is taken before the save question: saving under a new name
  // rescans the directory, and the click meant the name it was on.
  const std::optional<std::string> picked = ListedName(p, entry);
  if (DisplayedLabelNeedsSaving(p)) AskSaveChanged(p);
  if (!picked) return;
  // A hand-made LABEL.DAT may list any name: only a label file loads.
  if (IsLabelFileName(*picked) && OpenLabelFile(p, *picked)) {
    p.CurrentLabel.FileName = *picked;
    p.CurrentLabel.Present = true;
    LoadLabel(p);
    DrawSettingsPanel(p);
  } else {
    ShowLabelNotFound(p);
  }
  MarkPausedListingStopped(p);
  GoToMainMenu();
}

void PickErase(Program& p, int entry) {
  const std::optional<std::string> picked = ListedName(p, entry);
  if (!picked) return;
  p.Dialogue.EraseName = picked->substr(0, kEraseNameLength);
  p.Dialogue.PickedFromList = true;
  MarkPausedListingStopped(p);
}

void PickRange(Program& p, int entry, RangeBound bound) {
  const std::optional<std::string> picked = ListedName(p, entry);
  if (!picked) return;
  std::string& kept = bound == RangeBound::First ? p.Dialogue.RangeFirst : p.Dialogue.RangeLast;
  kept = picked->substr(0, kRangeBoundLength);
  p.Dialogue.PickedFromList = true;
  MarkPausedListingStopped(p);
}

}  // namespace pronset
