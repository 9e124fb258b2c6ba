#pragma once
// Calibrations stored per printer in sheets.conf, so that later runs
// correct that printer's feed without being told again:
//   [default]
//   offset = 0.5,-1.2    (mm, right and down)
//   scale = 100,99.8     (per cent)
#include <map>
#include <optional>
#include <string>

#include "sheets/sheet_layout.h"

namespace sheets {

struct StoredCalibration {
  double offsetXMm = 0;
  double offsetYMm = 0;
  double scaleXPercent = 100;
  double scaleYPercent = 100;
  bool operator==(const StoredCalibration&) const = default;
};

using Calibrations = std::map<std::string, StoredCalibration>;

// The correction a stored calibration makes, in points and factors.
Calibration ToCalibration(const StoredCalibration& stored);

// $XDG_CONFIG_HOME/pronset4/sheets.conf, else ~/.config/pronset4/sheets.conf;
// empty when neither variable is set.
std::string CalibrationFilePath();

// The calibrations in the text of the file; a line that is not understood
// is named in `problem` and passed over.
Calibrations ParseCalibrations(const std::string& text, std::string& problem);

// The text of the file for those calibrations.
std::string CalibrationText(const Calibrations& calibrations);

// Reads the file; none stored when it does not exist. Nothing, with
// `error`, when it exists but cannot be read.
std::optional<Calibrations> ReadCalibrations(const std::string& path, std::string& error);

// Stores `calibration` under `name`, keeping the others; the file is
// replaced whole or not at all. False with `error`.
bool SaveCalibration(const std::string& path, const std::string& name, const StoredCalibration& calibration,
                     std::string& error);

}  // namespace sheets
