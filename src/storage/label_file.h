#pragma once
// Label files: five lines ending in CR LF, an empty line written as one
// blank. Saving and loading the label on display.
#include <string>

#include "labelfile/label_format.h"
#include "state/program.h"

namespace pronset {

// The bytes a label file holds for slots 1 to 5 of the label on display.
std::string LabelFileBytes(const CurrentLabelRecord& label);

// Writes the label on display to the file named by FileName. True when it
// was written; otherwise the old file stays as it was, the message line
// says so and Present and Changed are left alone.
bool SaveLabel(Program& p);

// Opens a label file on the label file channel; false when it cannot be
// opened (no such plain file: a subdirectory never opens as a label).
bool OpenLabelFile(Program& p, const std::string& name);

// Reads the file open on the label file channel into the label and shows
// it, then closes the channel. Without an open file it reports the label
// as not found and changes nothing; the result tells whether it loaded.
bool LoadLabel(Program& p);

// Opens FileName and loads it. When the file cannot be opened any more no
// label is left on display: the slots and the label box are emptied and
// FileName becomes "NONE". The result tells whether it loaded.
bool ReloadLabel(Program& p);

// "NO LOAD: Label Not Found !" with the error tone and its pause.
void ShowLabelNotFound(Program& p);

// The label on display has no file of its name yet: typed under a name of
// its own and never saved, or its file went away. Such a label is offered
// for saving wherever a new or changed one is.
bool DisplayedLabelUnfiled(Program& p);

// The label on display would be lost unsaved: changed, still "NEW.LAB",
// or without a file of its name.
bool DisplayedLabelNeedsSaving(Program& p);

}  // namespace pronset
