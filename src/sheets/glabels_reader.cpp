/*
 * Reads template files into SheetTemplate records, leaving out a bad template without losing the
 * rest of its file. ReadTemplateFile loads the bytes and ReadTemplateText parses them, then calls
 * ReadTemplate for each Template element, which reads paper, label shape and grids in turn. The
 * helpers report a fault by throwing Unreadable, and ReadTemplateText catches it and folds the
 * count and first reason into one line. Callers therefore get a TemplateFile with a problem text
 * for such faults, not an exception.
 */
#include "sheets/glabels_reader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <system_error>

#include "sheets/length.h"

namespace sheets {

namespace {

namespace fs = std::filesystem;

// A template that could not be read, and why.
struct Unreadable {
  // Thrown only by helpers that run inside the try block of ReadTemplateText.
  std::string reason;
};

std::optional<double> LengthAttribute(const pugi::xml_node& node, const char* name) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return std::nullopt;
  return ParseLength(attribute.value());
}

// A length that must be there and be positive.
double RequiredLength(const pugi::xml_node& node, const char* name) {
  const auto length = LengthAttribute(node, name);
  // The test for a missing value comes first, as an empty optional must not be read.
  if (!length || *length <= 0) {
    throw Unreadable{std::string(node.name()) + " has no valid " + name};
  }
  return *length;
}

Grid ReadGrid(const pugi::xml_node& layout) {
  Grid grid;
  // A missing or unreadable count becomes 0 and is refused below, while a missing position or step
  // is taken as 0.
  grid.nx = layout.attribute("nx").as_int(0);
  grid.ny = layout.attribute("ny").as_int(0);
  // The most labels a real sheet has are a few hundred.
  if (grid.nx < 1 || grid.ny < 1 || grid.nx > 200 || grid.ny > 200) throw Unreadable{"Layout has no valid nx or ny"};
  grid.x0 = LengthAttribute(layout, "x0").value_or(0);
  grid.y0 = LengthAttribute(layout, "y0").value_or(0);
  grid.dx = LengthAttribute(layout, "dx").value_or(0);
  grid.dy = LengthAttribute(layout, "dy").value_or(0);
  return grid;
}

// The label element of a template: its shape, size, margin and layouts.
void ReadLabel(const pugi::xml_node& label, SheetTemplate& t) {
  const std::string_view kind = label.name();
  if (kind == "Label-rectangle") {
    t.shape = LabelShape::Rectangle;
    t.labelWidth = RequiredLength(label, "width");
    t.labelHeight = RequiredLength(label, "height");
    // A negative radius is raised to 0, as is a negative margin below.
    t.round = std::max(0.0, LengthAttribute(label, "round").value_or(0));
  } else if (kind == "Label-ellipse") {
    t.shape = LabelShape::Ellipse;
    t.labelWidth = RequiredLength(label, "width");
    t.labelHeight = RequiredLength(label, "height");
  } else {
    // Only Label-round and Label-cd come this far, because LabelElement lets no other names
    // through. They give a radius, and the template holds the full extent: a radius of 60 makes a
    // label 120 by 120.
    t.shape = kind == "Label-cd" ? LabelShape::Cd : LabelShape::Round;
    t.labelWidth = t.labelHeight = 2 * RequiredLength(label, "radius");
  }
  if (const pugi::xml_node margin = label.child("Markup-margin")) {
    t.markupMargin = std::max(0.0, LengthAttribute(margin, "size").value_or(0));
  }
  // A label may have several layouts, each adding a grid of its own.
  for (const pugi::xml_node& layout : label.children("Layout")) t.grids.push_back(ReadGrid(layout));
  if (t.grids.empty()) throw Unreadable{"no Layout"};
}

// Takes the first child that is a label shape and passes over others. The empty node returned when
// there is none tests as false.
pugi::xml_node LabelElement(const pugi::xml_node& element) {
  for (const pugi::xml_node& child : element.children()) {
    const std::string_view name = child.name();
    if (name == "Label-rectangle" || name == "Label-round" || name == "Label-ellipse" || name == "Label-cd") {
      return child;
    }
  }
  return {};
}

void ReadPaper(const pugi::xml_node& element, SheetTemplate& t) {
  t.paperName = element.attribute("size").value();
  // A known size name wins over any width and height in the element; with another name both must
  // be given.
  if (const auto known = KnownPaper(t.paperName)) {
    t.paperWidth = known->width;
    t.paperHeight = known->height;
    return;
  }
  t.paperWidth = RequiredLength(element, "width");
  t.paperHeight = RequiredLength(element, "height");
}

SheetTemplate ReadTemplate(const pugi::xml_node& element, const std::string& origin) {
  SheetTemplate t;
  t.brand = element.attribute("brand").value();
  t.part = element.attribute("part").value();
  t.origin = origin;
  // Checked early because later messages name the template. The brand may be missing.
  if (t.part.empty()) throw Unreadable{"a Template has no part"};
  t.description = element.attribute("_description").value();
  if (t.description.empty()) t.description = element.attribute("description").value();
  if (const pugi::xml_attribute equiv = element.attribute("equiv")) {
    t.equivalentOf = equiv.value();
    if (t.equivalentOf.empty()) throw Unreadable{t.Name() + " is an equivalent of no part"};
    // An equivalent ends here: it need not carry paper or label elements, and reading on would
    // refuse it for lacking them.
    return t;
  }
  ReadPaper(element, t);
  const pugi::xml_node label = LabelElement(element);
  if (!label) throw Unreadable{t.Name() + " has no label shape"};
  ReadLabel(label, t);
  return t;
}

}  // namespace

TemplateFile ReadTemplateText(std::string_view xml, const std::string& origin) {
  TemplateFile file;
  pugi::xml_document document;
  // load_buffer works on a copy of its own, so the caller's text is not changed.
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) {
    file.problem = origin + ": not read: " + result.description() + " at byte " + std::to_string(result.offset);
    return file;
  }
  const pugi::xml_node root = document.child("Glabels-templates");
  if (!root) {
    // gLabels keeps its paper sizes, vendors and categories beside the
    // templates, in documents of their own: they hold no template.
    file.parsed = std::string_view(document.document_element().name()).starts_with("Glabels-");
    if (!file.parsed) file.problem = origin + ": not read: no Glabels-templates element";
    return file;
  }
  file.parsed = true;
  int skipped = 0;
  std::string firstReason;
  for (const pugi::xml_node& element : root.children("Template")) {
    // The try block is inside the loop so that one bad template costs only itself.
    try {
      file.templates.push_back(ReadTemplate(element, origin));
    } catch (const Unreadable& unreadable) {
      // The count is still 0 at the first failure, so only that reason is kept.
      if (skipped++ == 0) firstReason = unreadable.reason;
    }
  }
  if (skipped > 0) {
    file.problem = origin + ": " + std::to_string(skipped) + " template(s) left out (" + firstReason + ")";
  }
  return file;
}

TemplateFile ReadTemplateFile(const std::string& path) {
  std::error_code code;
  if (!fs::is_regular_file(path, code)) return TemplateFile{{}, false, path + ": not read: not a plain file"};
  const auto size = fs::file_size(path, code);
  if (code) return TemplateFile{{}, false, path + ": not read: " + code.message()};
  std::string bytes;
  bytes.resize(size);
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return TemplateFile{{}, false, path + ": not read: cannot be opened"};
  const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), in);
  std::fclose(in);
  // The file may have become shorter since its size was asked, so the text is cut to what was
  // read.
  bytes.resize(got);
  return ReadTemplateText(bytes, path);
}

std::vector<std::string> TemplateFilesIn(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code code;
  fs::directory_iterator it(folder, code);
  // A folder that cannot be opened counts as an empty one.
  if (code) return files;
  for (const fs::directory_entry& entry : it) {
    // The comparison is exact, so a file ending in ".XML" is passed over.
    const std::string extension = entry.path().extension().string();
    if (extension != ".xml" && extension != ".template") continue;
    if (!entry.is_regular_file(code)) continue;
    files.push_back(entry.path().string());
  }
  // A directory is listed in no fixed order; sorting makes the result the same each time.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace sheets
