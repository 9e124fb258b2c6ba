// Calibrations stored per printer: read back as written, the others kept
// when one is stored, a broken line passed over and named.
#include "sheets/calibration_store.h"

#include <gtest/gtest.h>

#include "scratch_folder.h"

namespace sheets_tests {
namespace {

TEST(CalibrationStore, StoresOnePrinterAndKeepsTheOthers) {
  ScratchFolder folder;
  const std::string path = folder.Path("config/pronset4/sheets.conf");
  std::string error;
  // Nothing here creates the folders of the path first, so the save has to. The four numbers are
  // the offset across and down and the scale across and down, with 100 for unchanged size.
  ASSERT_TRUE(sheets::SaveCalibration(path, "default", {0.5, -1.25, 100, 99.8}, error)) << error;
  ASSERT_TRUE(sheets::SaveCalibration(path, "laser 2", {1, 2, 101, 100}, error)) << error;
  // Storing a name a second time replaces its entry: three saves leave two printers, and "laser 2"
  // keeps its values.
  ASSERT_TRUE(sheets::SaveCalibration(path, "default", {0.25, 0, 100, 100}, error)) << error;
  const auto read = sheets::ReadCalibrations(path, error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(error, "");
  EXPECT_EQ(*read, (sheets::Calibrations{{"default", {0.25, 0, 100, 100}}, {"laser 2", {1, 2, 101, 100}}}));
  // The text itself is checked too, because reading back alone would accept any format that both
  // sides share.
  EXPECT_NE(folder.Read("config/pronset4/sheets.conf").find("[laser 2]\noffset = 1,2\nscale = 101,100\n"),
            std::string::npos);
}

TEST(CalibrationStore, ALineNotUnderstoodIsNamedAndPassedOver) {
  std::string problem;
  const sheets::Calibrations read =
      sheets::ParseCalibrations("[inkjet]\noffset = 1;2\nscale = 99,101\n[other]\n", problem);
  EXPECT_EQ(problem, "line 2 is not understood");
  EXPECT_EQ(read, (sheets::Calibrations{{"inkjet", {0, 0, 99, 101}}, {"other", {}}}));
}

TEST(CalibrationStore, TheFileLivesInTheConfigurationFolder) {
  const char* home = std::getenv("HOME");
  // The value is copied, since the pointer from getenv may no longer hold it once setenv has
  // changed the variable.
  const std::string oldHome = home ? home : "";
  // HOME only counts when this variable is unset, so the two are tried in that order.
  setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
  EXPECT_EQ(sheets::CalibrationFilePath(), "/somewhere/config/pronset4/sheets.conf");
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(sheets::CalibrationFilePath(), "/home/someone/.config/pronset4/sheets.conf");
  setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace
}  // namespace sheets_tests
