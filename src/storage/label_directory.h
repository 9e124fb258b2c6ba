#pragma once
// The label directory: the label files of the working directory, sorted in
// byte order, kept in LabelDirectory and in "LABEL.DAT".
#include <array>
#include <string>

#include "labelfile/label_format.h"
#include "model/directory.h"
#include "state/program.h"

namespace pronset {

// Counts at which a scan writes a progress dot (by the low 8 bits of Count).
inline constexpr std::array<int, 25> ProgressCounts = {1,  2,  6,  10,  15,  21,  27,  33,  39,  42,  48,  54, 60,
                                                       72, 76, 96, 106, 115, 126, 136, 146, 166, 186, 200, 210};

// The model's directory search on the program's files.
std::string FindFirstName(Program& p, const std::string& pattern);
std::string FindNextName(Program& p);

// Rebuilds the directory from the files matching NamePrefix + "*.LAB",
// writes "LABEL.DAT" and lists the labels from the first page.
// Leaves: to the main menu when a click at the listing's page pause loads a name (ShowListing).
void ScanLabelFiles(Program& p);

// Writes the directory to "LABEL.DAT"; false (and a message) when it could
// not be written, in which case the old file is left as it was.
bool WriteDirectoryFile(Program& p);

// Reads "LABEL.DAT" back into LabelDirectory, as the model's
// ReadDirectoryFile does.
void ReadDirectoryFile(Program& p);

}  // namespace pronset
