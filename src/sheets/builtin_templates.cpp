/*
 * Turns two constant tables into the list of sheet templates. FromPublished converts each
 * published row from millimetres to points and looks up its paper by name. BuiltinTemplates puts
 * those first, in table order, then adds a renamed copy for each row of the equivalents table
 * whose original it finds. The result is built anew on each call, and the equivalents come out
 * complete, with sizes and grid of their own, so they need no later lookup.
 */
#include "sheets/builtin_templates.h"

#include <array>

namespace sheets {

namespace {

// One sheet as its maker publishes it, in millimetres: the label's width,
// height and corner radius, the labels across and down, the left and top
// margin to the first label's edge, and the distance from one label to
// the next across (pitch x) and down (pitch y).
struct PublishedSheet {
  // Together with part this is the key by which an equivalent finds its original, so the pair
  // should stay unique in the table: the search stops at the first match.
  const char* brand;
  const char* part;
  // Handed to KnownPaper as it stands; a name that is not known there gives a template with a
  // paper size of 0 by 0, not an error.
  const char* paper;
  const char* description;
  // A radius of 0 means square corners.
  double width, height, round;
  int across, down;
  // A pitch runs from edge to edge, so it includes the gap. For 5160 the pitch of 69.85 less the
  // width of 66.68 leaves a gap of 3.17, and three labels end at 4.78 + 2 * 69.85 + 66.68 =
  // 211.16, inside the 215.9 of the paper. Where labels touch, as on 3474, pitch and size are
  // equal: 3 * 70 fills the 210 of A4, and 0.5 + 8 * 37 = 296.5 stays within its 297.
  double left, top, pitchX, pitchY;
};

// clang-format off
constexpr std::array kSheets = {
    // US Letter, 8.5 x 11 in
    PublishedSheet{"Avery", "5160", "US-Letter", "Address Labels", 66.68, 25.4, 1.59, 3, 10, 4.78, 12.70, 69.85, 25.4},
    PublishedSheet{"Avery", "5161", "US-Letter", "Address Labels", 101.6, 25.4, 1.59, 2, 10, 3.97, 12.70, 106.36, 25.4},
    PublishedSheet{"Avery", "5162", "US-Letter", "Address Labels", 101.6, 33.87, 1.59, 2, 7, 3.97, 21.17, 106.36, 33.87},
    PublishedSheet{"Avery", "5163", "US-Letter", "Shipping Labels", 101.6, 50.8, 3.18, 2, 5, 3.97, 12.70, 106.36, 50.8},
    PublishedSheet{"Avery", "5164", "US-Letter", "Shipping Labels", 101.6, 84.67, 3.18, 2, 3, 3.97, 12.70, 106.36, 84.67},
    PublishedSheet{"Avery", "5165", "US-Letter", "Full Sheet Labels", 215.9, 279.4, 0, 1, 1, 0, 0, 215.9, 279.4},
    PublishedSheet{"Avery", "5167", "US-Letter", "Return Address Labels", 44.45, 12.7, 1.59, 4, 20, 7.14, 12.70, 52.39, 12.7},
    PublishedSheet{"Avery", "5168", "US-Letter", "Shipping Labels", 88.9, 127.0, 1.59, 2, 2, 12.70, 12.70, 101.6, 127.0},
    PublishedSheet{"Avery", "5159", "US-Letter", "Address Labels", 101.6, 38.1, 1.59, 2, 7, 3.97, 6.35, 106.36, 38.1},
    PublishedSheet{"Avery", "5126", "US-Letter", "Shipping Labels", 215.9, 139.7, 0, 1, 2, 0, 0, 215.9, 139.7},
    PublishedSheet{"Avery", "5366", "US-Letter", "File Folder Labels", 87.31, 16.93, 1.59, 2, 15, 13.49, 12.70, 101.6, 16.93},
    PublishedSheet{"Avery", "5371", "US-Letter", "Business Cards", 88.9, 50.8, 0, 2, 5, 19.05, 12.70, 88.9, 50.8},
    PublishedSheet{"Avery", "5392", "US-Letter", "Name Badges", 101.6, 76.2, 0, 2, 3, 6.35, 25.4, 101.6, 76.2},
    PublishedSheet{"Avery", "5395", "US-Letter", "Name Badge Labels", 85.73, 59.27, 4.76, 2, 4, 17.46, 14.82, 95.25, 63.5},
    // A4, 210 x 297 mm
    PublishedSheet{"Avery", "L7159", "A4", "Address Labels", 63.5, 33.9, 1.5, 3, 8, 7.20, 12.90, 66.04, 33.9},
    PublishedSheet{"Avery", "L7160", "A4", "Address Labels", 63.5, 38.1, 1.5, 3, 7, 7.20, 15.15, 66.04, 38.1},
    PublishedSheet{"Avery", "L7161", "A4", "Address Labels", 63.5, 46.6, 1.5, 3, 6, 7.20, 8.70, 66.04, 46.6},
    PublishedSheet{"Avery", "L7162", "A4", "Address Labels", 99.1, 33.9, 1.5, 2, 8, 4.65, 12.90, 101.6, 33.9},
    PublishedSheet{"Avery", "L7163", "A4", "Address Labels", 99.06, 38.1, 1.5, 2, 7, 4.67, 15.15, 101.6, 38.1},
    PublishedSheet{"Avery", "L7164", "A4", "Address Labels", 63.5, 72.0, 1.5, 3, 4, 7.20, 4.50, 66.04, 72.0},
    PublishedSheet{"Avery", "L7165", "A4", "Parcel Labels", 99.06, 67.73, 0, 2, 4, 4.67, 13.04, 101.6, 67.73},
    PublishedSheet{"Avery", "L7166", "A4", "Parcel Labels", 99.1, 93.1, 1.5, 2, 3, 4.65, 8.85, 101.6, 93.1},
    PublishedSheet{"Avery", "L7167", "A4", "Shipping Labels", 199.6, 289.1, 1.5, 1, 1, 5.20, 3.95, 199.6, 289.1},
    PublishedSheet{"Avery", "L7168", "A4", "Shipping Labels", 199.6, 143.5, 1.5, 1, 2, 5.20, 5.00, 199.6, 143.5},
    PublishedSheet{"Avery", "L7169", "A4", "Parcel Labels", 99.1, 139.0, 1.5, 2, 2, 4.65, 9.50, 101.6, 139.0},
    PublishedSheet{"Avery", "L7173", "A4", "Shipping Labels", 99.1, 57.0, 1.5, 2, 5, 4.65, 6.00, 101.6, 57.0},
    PublishedSheet{"Avery", "L7651", "A4", "Mini Labels", 38.1, 21.2, 1.0, 5, 13, 4.75, 10.70, 40.6, 21.2},
    PublishedSheet{"Avery", "L7654", "A4", "Mini Labels", 45.7, 25.4, 1.0, 4, 10, 9.75, 21.50, 48.25, 25.4},
    PublishedSheet{"Zweckform", "3474", "A4", "Address Labels", 70.0, 37.0, 0, 3, 8, 0, 0.5, 70.0, 37.0},
    PublishedSheet{"Zweckform", "3475", "A4", "Address Labels", 70.0, 36.0, 0, 3, 8, 0, 4.5, 70.0, 36.0},
    PublishedSheet{"Zweckform", "3422", "A4", "Address Labels", 70.0, 32.0, 0, 3, 8, 0, 20.5, 70.0, 32.0},
    PublishedSheet{"Zweckform", "3423", "A4", "Address Labels", 105.0, 35.0, 0, 2, 8, 0, 8.5, 105.0, 35.0},
    PublishedSheet{"Zweckform", "3424", "A4", "Shipping Labels", 105.0, 48.0, 0, 2, 6, 0, 4.5, 105.0, 48.0},
    PublishedSheet{"Zweckform", "3425", "A4", "Shipping Labels", 105.0, 57.0, 0, 2, 5, 0, 6.0, 105.0, 57.0},
    PublishedSheet{"Zweckform", "3427", "A4", "Shipping Labels", 105.0, 74.0, 0, 2, 4, 0, 0.5, 105.0, 74.0},
    PublishedSheet{"Zweckform", "3477", "A4", "Address Labels", 105.0, 41.0, 0, 2, 7, 0, 5.0, 105.0, 41.0},
    PublishedSheet{"Zweckform", "3478", "A4", "Full Sheet Labels", 210.0, 297.0, 0, 1, 1, 0, 0, 210.0, 297.0},
    PublishedSheet{"Zweckform", "3481", "A4", "Address Labels", 70.0, 41.0, 0, 3, 7, 0, 5.0, 70.0, 41.0},
    PublishedSheet{"Zweckform", "3483", "A4", "Shipping Labels", 105.0, 148.0, 0, 2, 2, 0, 0.5, 105.0, 148.0},
    PublishedSheet{"Zweckform", "3484", "A4", "Address Labels", 105.0, 37.0, 0, 2, 8, 0, 0.5, 105.0, 37.0},
    PublishedSheet{"Zweckform", "3489", "A4", "Address Labels", 70.0, 29.7, 0, 3, 10, 0, 0, 70.0, 29.7},
    PublishedSheet{"Zweckform", "3652", "A4", "Address Labels", 70.0, 42.3, 0, 3, 7, 0, 0.45, 70.0, 42.3},
    PublishedSheet{"Zweckform", "3653", "A4", "Address Labels", 105.0, 42.3, 0, 2, 7, 0, 0.45, 105.0, 42.3},
    PublishedSheet{"Zweckform", "3655", "A4", "Shipping Labels", 210.0, 148.5, 0, 1, 2, 0, 0, 210.0, 148.5},
    PublishedSheet{"Zweckform", "3657", "A4", "Mini Labels", 48.5, 25.4, 0, 4, 10, 8.0, 21.5, 48.5, 25.4},
    PublishedSheet{"Zweckform", "3658", "A4", "Address Labels", 64.6, 33.8, 0, 3, 8, 8.1, 13.3, 64.6, 33.8},
    PublishedSheet{"Zweckform", "3659", "A4", "Address Labels", 97.0, 42.3, 0, 2, 6, 8.0, 21.6, 97.0, 42.3},
    PublishedSheet{"Zweckform", "3666", "A4", "Mini Labels", 38.0, 21.2, 0, 5, 13, 10.0, 10.7, 38.0, 21.2},
    PublishedSheet{"Zweckform", "3667", "A4", "Mini Labels", 48.5, 16.9, 0, 4, 16, 8.0, 13.3, 48.5, 16.9},
    PublishedSheet{"Zweckform", "3668", "A4", "Address Labels", 70.0, 67.7, 0, 3, 4, 0, 13.1, 70.0, 67.7},
    PublishedSheet{"Zweckform", "3669", "A4", "Address Labels", 70.0, 50.8, 0, 3, 5, 0, 21.5, 70.0, 50.8},
    PublishedSheet{"Herma", "4474", "A4", "Address Labels", 48.5, 25.4, 0, 4, 10, 8.0, 21.5, 48.5, 25.4},
};

// The same sheet sold under another part number.
struct Equivalent {
  // The original is looked for under this same brand, so a sheet of one brand cannot be given here
  // as the equal of another brand's.
  const char* brand;
  const char* part;
  // Must be a part in the table of published sheets, not another equivalent: copies are not
  // searched.
  const char* of;
};

// A row whose original is not found is dropped without a word, so a mistyped part shows only as a
// sheet missing from the list. The order here is the order in which the copies are added.
constexpr std::array kEquivalents = {
    Equivalent{"Avery", "5260", "5160"}, Equivalent{"Avery", "5960", "5160"}, Equivalent{"Avery", "8160", "5160"},
    Equivalent{"Avery", "8161", "5161"}, Equivalent{"Avery", "8162", "5162"}, Equivalent{"Avery", "8163", "5163"},
    Equivalent{"Avery", "5963", "5163"}, Equivalent{"Avery", "8164", "5164"}, Equivalent{"Avery", "8165", "5165"},
    Equivalent{"Avery", "5267", "5167"}, Equivalent{"Avery", "5066", "5366"}, Equivalent{"Avery", "8371", "5371"},
    Equivalent{"Avery", "J8159", "L7159"}, Equivalent{"Avery", "J8160", "L7160"}, Equivalent{"Avery", "J8161", "L7161"},
    Equivalent{"Avery", "J8162", "L7162"}, Equivalent{"Avery", "J8163", "L7163"}, Equivalent{"Avery", "J8165", "L7165"},
    Equivalent{"Avery", "J8167", "L7167"}, Equivalent{"Avery", "J8168", "L7168"}, Equivalent{"Avery", "J8169", "L7169"},
    Equivalent{"Avery", "J8173", "L7173"}, Equivalent{"Avery", "J8651", "L7651"}, Equivalent{"Avery", "J8654", "L7654"},
};
// clang-format on

SheetTemplate FromPublished(const PublishedSheet& s) {
  // May hold nothing, hence the tests before its width and height are read.
  const auto paper = KnownPaper(s.paper);
  SheetTemplate t;
  t.brand = s.brand;
  t.part = s.part;
  t.description = s.description;
  t.paperName = s.paper;
  t.paperWidth = paper ? paper->width : 0;
  t.paperHeight = paper ? paper->height : 0;
  // The table is in millimetres and a template in points, so every length taken from a row has to
  // be multiplied once, here or in the grid below. The paper size is taken as KnownPaper gives it,
  // without a factor. The shape and the markup margin are not set, which leaves them at the
  // defaults of SheetTemplate.
  t.labelWidth = s.width * kPointsPerMm;
  t.labelHeight = s.height * kPointsPerMm;
  t.round = s.round * kPointsPerMm;
  // One grid describes the whole sheet, since each row of the table has a single regular pattern.
  // The order is that of Grid: counts, position of the first label, then the steps. The counts are
  // plain numbers and take no factor.
  t.grids.push_back({s.across, s.down, s.left * kPointsPerMm, s.top * kPointsPerMm, s.pitchX * kPointsPerMm,
                     s.pitchY * kPointsPerMm});
  // Stands where a template read from a file has the path of that file; the copies made for
  // equivalents carry it too.
  t.origin = "built-in";
  return t;
}

}  // namespace

std::vector<SheetTemplate> BuiltinTemplates() {
  std::vector<SheetTemplate> all;
  for (const PublishedSheet& sheet : kSheets) all.push_back(FromPublished(sheet));
  // Taken before any copy is added. The inner loop would otherwise run over the copies as well,
  // and an equivalent could then be matched to another equivalent.
  const std::size_t published = all.size();
  for (const Equivalent& equivalent : kEquivalents) {
    for (std::size_t i = 0; i < published; ++i) {
      // Brand and part must both match. For 5260 the search passes over nothing, as 5160 is the
      // first row; for J8159 it walks past the US Letter sheets to L7159.
      if (all[i].brand != equivalent.brand || all[i].part != equivalent.of) continue;
      // A copy, so that the original keeps its own part number. The search goes by index and not
      // by reference, because adding to the vector may move its elements.
      SheetTemplate copy = all[i];
      copy.part = equivalent.part;
      // Names the part it was copied from: 8160 becomes a full template with part "8160" and
      // equivalentOf "5160". In published sheets this stays as SheetTemplate sets it.
      copy.equivalentOf = equivalent.of;
      all.push_back(std::move(copy));
      // One copy for each row of the table is enough.
      break;
    }
  }
  return all;
}

}  // namespace sheets
