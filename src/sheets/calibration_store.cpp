/*
 * Keeps the printers' corrections in a small text file of named sections and reads them back.
 * Saving goes the whole way round: the file is read and parsed into a map, one entry is set, and
 * the text is made anew from the map and put in place through an AtomicFile. Only the map is
 * carried over, so comments added to the file by hand do not survive a save. Lengths and scales
 * stay in millimetres and per cent until ToCalibration turns them into what the layout uses.
 */
#include "sheets/calibration_store.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "render/atomic_file.h"

namespace sheets {

namespace {

// The carriage return is among the blanks so that files with CR LF line ends read the same.
std::string Trimmed(const std::string& text) {
  const std::size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

// Each half must be a number to its last character: "0.5, -1.2" is taken, "0.5mm,1" is not, as
// reading stops at the "m". On failure x and y may already be changed. The test for finite values
// is needed because from_chars accepts "inf" and "nan".
bool ReadNumberPair(const std::string& text, double& x, double& y) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  const std::string first = Trimmed(text.substr(0, comma));
  const std::string second = Trimmed(text.substr(comma + 1));
  const auto a = std::from_chars(first.data(), first.data() + first.size(), x);
  const auto b = std::from_chars(second.data(), second.data() + second.size(), y);
  return a.ec == std::errc() && a.ptr == first.data() + first.size() && b.ec == std::errc() &&
         b.ptr == second.data() + second.size() && std::isfinite(x) && std::isfinite(y);
}

// The shortest text that reads back as the same number.
std::string Number(double value) {
  // The shortest form of a double takes at most 24 characters, so the conversion cannot run out of
  // room.
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

}  // namespace

std::string CalibrationFilePath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative path is passed over, as the XDG rules ask, and HOME is tried instead.
  if (config != nullptr && config[0] == '/') return std::string(config) + "/pronset4/sheets.conf";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.config/pronset4/sheets.conf";
  return "";
}

Calibrations ParseCalibrations(const std::string& text, std::string& problem) {
  Calibrations calibrations;
  std::istringstream lines(text);
  std::string line, section;
  int number = 0;
  while (std::getline(lines, line)) {
    // Blank lines and comments count too, so the number agrees with that in an editor.
    ++number;
    line = Trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = Trimmed(line.substr(1, line.size() - 2));
      // Naming the section is enough to create it: one without entries holds offset 0,0 and scale
      // 100,100. After "[]" the section is empty, and entries below it are not understood.
      if (!section.empty()) calibrations[section];
      continue;
    }
    const std::size_t equals = line.find('=');
    const std::string key = equals == std::string::npos ? "" : Trimmed(line.substr(0, equals));
    const std::string value = equals == std::string::npos ? "" : line.substr(equals + 1);
    double x = 0, y = 0;
    const bool pair = !section.empty() && ReadNumberPair(value, x, y);
    // Stays false for an unknown key, a bad pair, an entry before the first section, or a scale
    // that is not above 0. Offsets may be negative.
    bool understood = false;
    if (pair && key == "offset") {
      calibrations[section].offsetXMm = x;
      calibrations[section].offsetYMm = y;
      understood = true;
    } else if (pair && key == "scale" && x > 0 && y > 0) {
      calibrations[section].scaleXPercent = x;
      calibrations[section].scaleYPercent = y;
      understood = true;
    }
    // Only the first such line is reported, so the caller has to pass in an empty text.
    if (!understood && problem.empty()) problem = "line " + std::to_string(number) + " is not understood";
  }
  return calibrations;
}

std::string CalibrationText(const Calibrations& calibrations) {
  std::string text =
      "# pronset4-sheets: each printer's correction, offset in mm (right, down)\n"
      "# and scale in per cent (across, down)\n";
  for (const auto& [name, c] : calibrations) {
    text += "\n[" + name + "]\n";
    text += "offset = " + Number(c.offsetXMm) + "," + Number(c.offsetYMm) + "\n";
    text += "scale = " + Number(c.scaleXPercent) + "," + Number(c.scaleYPercent) + "\n";
  }
  return text;
}

std::optional<Calibrations> ReadCalibrations(const std::string& path, std::string& error) {
  std::error_code code;
  if (path.empty() || !std::filesystem::exists(path, code)) return Calibrations{};
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A directory may open without the stream failing, so it is asked about separately.
  if (!in || std::filesystem::is_directory(path, code)) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  std::string problem;
  Calibrations calibrations = ParseCalibrations(text.str(), problem);
  // The calibrations are still returned, so callers must test the result and not the error text to
  // see whether reading failed.
  if (!problem.empty()) error = path + ": " + problem;
  return calibrations;
}

bool SaveCalibration(const std::string& path, const std::string& name, const StoredCalibration& calibration,
                     std::string& error) {
  if (path.empty()) {
    error = "nowhere to store a calibration: neither XDG_CONFIG_HOME nor HOME is set";
    return false;
  }
  std::string problem;
  std::optional<Calibrations> calibrations = ReadCalibrations(path, problem);
  // Stopping here keeps a file that could not be read from being replaced by one with a single
  // entry.
  if (!calibrations) {
    error = problem;
    return false;
  }
  (*calibrations)[name] = calibration;
  std::error_code code;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), code);
  render::AtomicFile file(path);
  if (!file.Open(error)) return false;
  const std::string text = CalibrationText(*calibrations);
  file.Write(text.data(), text.size());
  return file.Commit(error);
}

Calibration ToCalibration(const StoredCalibration& stored) {
  // Per cent become factors: 99.8 gives 0.998.
  return {stored.offsetXMm * kPointsPerMm, stored.offsetYMm * kPointsPerMm, stored.scaleXPercent / 100,
          stored.scaleYPercent / 100};
}

}  // namespace sheets
