/*
 * Builds the list of sheet templates and finds one in it by a name the user gives. LoadCatalog
 * adds the built-in templates and then those of the folders, tracking positions by brand and part,
 * and resolves equivalents once everything is read. FindTemplate compares names through NameKey,
 * and ChosenTemplate turns its result into a usable template or an error text. The pointers handed
 * out point into catalog.templates, so the catalog must outlive them and its list must stay
 * unchanged meanwhile.
 */
#include "sheets/template_catalog.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>

#include "sheets/builtin_templates.h"
#include "sheets/glabels_reader.h"

namespace sheets {

namespace {

constexpr std::size_t kClosestShown = 5;

// NameKey drops slashes, so the one added here keeps brand "ab" with part "1" ("ab/1") apart from
// brand "a" with part "b1" ("a/b1").
std::string BrandPartKey(const SheetTemplate& t) { return NameKey(t.brand) + "/" + NameKey(t.part); }

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // A std::string cannot be built from a null pointer, so an unset variable reads as an empty one.
  return value ? value : "";
}

// Puts each template of the file over one of the same brand and part.
void AddTemplates(std::vector<SheetTemplate>& all, std::map<std::string, std::size_t>& index,
                  std::vector<SheetTemplate> added) {
  for (SheetTemplate& t : added) {
    const std::string key = BrandPartKey(t);
    const auto at = index.find(key);
    if (at != index.end()) {
      // Replacing in place keeps the positions in `index` valid and the template's rank in the
      // list.
      all[at->second] = std::move(t);
    } else {
      // The size before push_back is the position the new template will get.
      index.emplace(key, all.size());
      all.push_back(std::move(t));
    }
  }
}

// Gives each equivalent the sheet of the part it names, of its own brand;
// an equivalent of none, or of another equivalent only, is dropped.
void ResolveEquivalents(Catalog& catalog, const std::map<std::string, std::size_t>& index) {
  // Collected in a second list, because `index` holds positions in catalog.templates and dropping
  // entries there would shift them.
  std::vector<SheetTemplate> resolved;
  for (const SheetTemplate& t : catalog.templates) {
    // Having grids of its own is what tells a full template from an equivalent.
    if (!t.grids.empty()) {
      resolved.push_back(t);
      continue;
    }
    SheetTemplate base;
    base.brand = t.brand;
    base.part = t.equivalentOf;
    const auto at = index.find(BrandPartKey(base));
    // Chains are not followed, so no loop can arise: an equivalent naming itself finds its own
    // entry, which has no grids, and is dropped too.
    if (at == index.end() || catalog.templates[at->second].grids.empty()) {
      catalog.notes.push_back(t.origin + ": " + t.Name() + " is left out: it copies " + t.equivalentOf +
                              ", which is not there");
      continue;
    }
    SheetTemplate copy = catalog.templates[at->second];
    copy.part = t.part;
    copy.origin = t.origin;
    copy.equivalentOf = t.equivalentOf;
    if (!t.description.empty()) copy.description = t.description;
    resolved.push_back(std::move(copy));
  }
  catalog.templates = std::move(resolved);
}

// Edit distance between two keys.
std::size_t Distance(const std::string& a, const std::string& b) {
  // One row of the edit distance table is enough: before round i, row[j] is the distance from the
  // first i - 1 characters of `a` to the first j of `b`. "5160" against "5161" gives 1.
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // Saved before it is overwritten, since the next column needs it as its diagonal.
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::vector<const SheetTemplate*> Closest(const Catalog& catalog, const std::string& key) {
  std::vector<std::pair<std::size_t, const SheetTemplate*>> scored;
  for (const SheetTemplate& t : catalog.templates) {
    // The nearer of the two forms counts: "l7161" is 1 away from "l7160" but 6 from "averyl7160",
    // so leaving out the brand costs nothing.
    const std::size_t best = std::min(Distance(key, NameKey(t.part)), Distance(key, NameKey(t.brand + t.part)));
    scored.emplace_back(best, &t);
  }
  // Stable, so equally near names keep the catalog's order.
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const SheetTemplate*> closest;
  for (std::size_t i = 0; i < scored.size() && i < kClosestShown; ++i) closest.push_back(scored[i].second);
  return closest;
}

bool SameSheet(const SheetTemplate& a, const SheetTemplate& b) {
  // Depends on ListLine starting with Name(): what is left after the cut is label size to 0.01 mm,
  // grid counts, paper and shape.
  return ListLine(a).substr(a.Name().size()) == ListLine(b).substr(b.Name().size());
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::string NameKey(std::string_view name) {
  std::string key;
  for (const char c : name) {
    // The casts are needed because isalnum and tolower are undefined for negative values other
    // than EOF, which bytes above 127 give where char is signed.
    if (std::isalnum(static_cast<unsigned char>(c)))
      key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key;
}

std::vector<std::string> GlabelsTemplateFolders() {
  // The order is one of precedence: a later folder replaces templates of an earlier one, so the
  // user's own folders come last.
  std::vector<std::string> folders = {"/usr/share/libglabels-3.0/templates",
                                      "/usr/local/share/libglabels-3.0/templates", "/usr/share/glabels/templates",
                                      "/usr/share/glabels-qt/templates"};
  std::string config = Environment("XDG_CONFIG_HOME");
  const std::string home = Environment("HOME");
  if (config.empty() && !home.empty()) config = home + "/.config";
  if (!config.empty()) folders.push_back(config + "/libglabels-3.0/templates");
  if (!home.empty()) folders.push_back(home + "/.glabels");
  return folders;
}

Catalog LoadCatalog(const std::vector<std::string>& folders) {
  Catalog catalog;
  std::map<std::string, std::size_t> index;
  AddTemplates(catalog.templates, index, BuiltinTemplates());
  for (const std::string& folder : folders) {
    for (const std::string& path : TemplateFilesIn(folder)) {
      TemplateFile file = ReadTemplateFile(path);
      // A file with a problem still adds the templates that were read from it.
      if (!file.problem.empty()) catalog.problems.push_back(file.problem);
      AddTemplates(catalog.templates, index, std::move(file.templates));
    }
  }
  // Must wait until all folders are read, as an equivalent may name a part from a later file.
  // Afterwards the positions in `index` no longer hold.
  ResolveEquivalents(catalog, index);
  return catalog;
}

Lookup FindTemplate(const Catalog& catalog, std::string_view name) {
  const std::string key = NameKey(name);
  Lookup lookup;
  for (const SheetTemplate& t : catalog.templates) {
    // A match with the brand wins at once, even when bare parts were collected before it, so
    // `brands` may be filled beside `found`. The empty key of a name like "--" matches nothing.
    if (!key.empty() && NameKey(t.brand + t.part) == key) {
      lookup.found = &t;
      return lookup;
    }
    if (!key.empty() && NameKey(t.part) == key) lookup.brands.push_back(&t);
  }
  // The emptiness test must come first, as all_of is true for an empty list. Several brands of one
  // part count as one find when their sheets agree, and the first in the catalog is taken.
  const bool oneSheet = !lookup.brands.empty() &&
                        std::all_of(lookup.brands.begin(), lookup.brands.end(),
                                    [&](const SheetTemplate* t) { return SameSheet(*t, *lookup.brands.front()); });
  if (oneSheet) {
    lookup.found = lookup.brands.front();
    lookup.brands.clear();
  } else if (lookup.brands.empty()) {
    lookup.closest = Closest(catalog, key);
  }
  return lookup;
}

std::vector<const SheetTemplate*> MatchingTemplates(const Catalog& catalog, std::string_view word) {
  const std::string wanted = Lower(word);
  std::vector<const SheetTemplate*> matching;
  for (const SheetTemplate& t : catalog.templates) {
    // Lower keeps spaces and punctuation, unlike NameKey: "avery 5160" can match across brand and
    // part, "avery-5160" does not match that pair.
    const std::string text = Lower(t.brand + " " + t.part + " " + t.description + " " + PaperLabel(t));
    if (text.find(wanted) != std::string::npos) matching.push_back(&t);
  }
  return matching;
}

std::string ListLine(const SheetTemplate& sheet) {
  std::string grids;
  for (const Grid& grid : sheet.grids) {
    if (!grids.empty()) grids += " + ";
    grids += std::to_string(grid.nx) + " x " + std::to_string(grid.ny);
  }
  char size[64];
  std::snprintf(size, sizeof size, "%.2f x %.2f mm", sheet.labelWidth / kPointsPerMm, sheet.labelHeight / kPointsPerMm);
  std::string line = sheet.Name() + "  " + size + "  " + grids + "  " + PaperLabel(sheet);
  if (sheet.shape == LabelShape::Round) line += "  (round labels: not supported)";
  if (sheet.shape == LabelShape::Ellipse) line += "  (oval labels: not supported)";
  if (sheet.shape == LabelShape::Cd) line += "  (CD labels: not supported)";
  return line;
}

const SheetTemplate* ChosenTemplate(const Catalog& catalog, const std::string& name, std::string& error) {
  const Lookup lookup = FindTemplate(catalog, name);
  if (lookup.found != nullptr) {
    if (lookup.found->shape == LabelShape::Rectangle) return lookup.found;
    error = lookup.found->Name() + ": only rectangular labels are supported";
    return nullptr;
  }
  // FindTemplate fills `closest` only when `brands` is empty, so one list is offered. With an
  // empty catalog both are empty and the error ends after the name.
  const auto& offered = lookup.brands.empty() ? lookup.closest : lookup.brands;
  error =
      lookup.brands.empty() ? "unknown template '" + name + "'" : "template '" + name + "' is made by several brands";
  for (std::size_t i = 0; i < offered.size(); ++i) error += (i == 0 ? "; try: " : ", ") + offered[i]->Name();
  return nullptr;
}

}  // namespace sheets
