#pragma once
// Every sheet pronset4-sheets can lay labels on: the built-in ones, then
// those of gLabels' template folders and of folders the user names, a
// later one replacing an earlier one of the same brand and part.
#include <string>
#include <string_view>
#include <vector>

#include "sheets/sheet_template.h"

namespace sheets {

struct Catalog {
  std::vector<SheetTemplate> templates;  // built-ins first, in the order read
  std::vector<std::string> problems;     // a line for each file not read whole
  std::vector<std::string> notes;        // equivalents left out, for the list of templates
};

// The folders where gLabels keeps its stock templates and a user's own,
// those that exist or not, in the order they are read.
std::vector<std::string> GlabelsTemplateFolders();

// The built-in templates with those of `folders` over them; equivalents
// take the sheet of the part they name.
Catalog LoadCatalog(const std::vector<std::string>& folders);

// How a name given by the user was found.
struct Lookup {
  const SheetTemplate* found = nullptr;
  std::vector<const SheetTemplate*> closest;  // when not found: the nearest names
  std::vector<const SheetTemplate*> brands;   // when a bare part is sold by several brands
};

// A template by part number, with or without its brand, in any case and
// whatever stands between them ("5160", "avery-5160", "Avery 5160").
Lookup FindTemplate(const Catalog& catalog, std::string_view name);

// The rectangular template a name finds; null with `error` ("unknown
// template 'X'; try: ...", "only rectangular labels are supported") when
// there is none.
const SheetTemplate* ChosenTemplate(const Catalog& catalog, const std::string& name, std::string& error);

// The templates whose brand, part, description or paper holds `word` (in
// any case); all of them for an empty word.
std::vector<const SheetTemplate*> MatchingTemplates(const Catalog& catalog, std::string_view word);

// One line of the list: brand, part, label size, labels across and down, paper.
std::string ListLine(const SheetTemplate& sheet);

// The key a name is compared by: its letters and digits, in small letters.
std::string NameKey(std::string_view name);

}  // namespace sheets
