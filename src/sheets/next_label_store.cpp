/*
 * Keeps a single record per directory. Saving replaces it whole, so a job for another template or
 * target displaces the label remembered before.
 */
#include "sheets/next_label_store.h"

#include <fstream>
#include <sstream>

#include "host/output_target.h"
#include "render/atomic_file.h"

namespace sheets {

namespace {

std::string PathIn(const std::string& directory) { return directory + "/" + kNextLabelFile; }

}  // namespace

int ReadNextLabel(const std::string& directory, const std::string& templateKey, const std::string& target) {
  std::ifstream in(PathIn(directory));
  std::string line;
  if (!std::getline(in, line)) return 1;
  std::istringstream words(line);
  std::string sheet, to;
  int label = 0;
  // A missing, short or foreign record and a label below 1 all end in label 1, not in an error; a
  // first run therefore needs no file.
  if (!(words >> sheet >> to >> label) || sheet != templateKey || to != target || label < 1) return 1;
  return label;
}

bool SaveNextLabel(const std::string& directory, const std::string& templateKey, const std::string& target, int label,
                   std::string& error) {
  render::AtomicFile file(PathIn(directory));
  file.Protect(host::ProgramFileIdentities(directory));
  if (!file.Open(error)) return false;
  // The order of the three words must match the reading above.
  const std::string text = templateKey + " " + target + " " + std::to_string(label) + "\n";
  file.Write(text.data(), text.size());
  return file.Commit(error);
}

}  // namespace sheets
