// sheets.conf of any bytes: read without failing, and what is read, written
// out again, reads back as the same calibrations with no complaint.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "sheets/calibration_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string problem;
  const sheets::Calibrations read = sheets::ParseCalibrations(std::string(fuzzing::AsText(data, size)), problem);
  std::string again;
  // Names that hold what the file format cannot hold are refused when stored.
  for (const auto& [name, calibration] : read) {
    if (name.find_first_of("[]#=\r\n") != std::string::npos || name.front() == ' ' || name.back() == ' ') return 0;
  }
  const sheets::Calibrations reread = sheets::ParseCalibrations(sheets::CalibrationText(read), again);
  fuzzing::Require(again.empty(), "a written file reads back without complaint");
  fuzzing::Require(reread == read, "a written file reads back the same");
  return 0;
}
