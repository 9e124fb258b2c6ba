#pragma once
// gLabels' stock and user template files: a <Glabels-templates> document
// of <Template> elements (brand, part, size or width and height, or equiv),
// each with one label shape holding its markup margin and layouts.
#include <string>
#include <string_view>
#include <vector>

#include "sheets/sheet_template.h"

namespace sheets {

// What one file gave: its templates (an equivalent keeps only its brand,
// part and `equivalentOf` until the catalogue resolves it), and a note when
// the file or some of its templates could not be read.
struct TemplateFile {
  std::vector<SheetTemplate> templates;
  bool parsed = false;  // read as XML: a template document, or another of gLabels' own
  std::string problem;  // one line, empty when all went well
};

// Reads the XML text of a template file; `origin` names it in the
// templates and the problem.
TemplateFile ReadTemplateText(std::string_view xml, const std::string& origin);

// Reads the file at `path`.
TemplateFile ReadTemplateFile(const std::string& path);

// The template files of a folder (its *.xml and *.template files, sorted
// by name); none when it is not there.
std::vector<std::string> TemplateFilesIn(const std::string& folder);

}  // namespace sheets
