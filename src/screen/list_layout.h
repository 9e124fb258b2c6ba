#pragma once
// Where the list window stands on the screen and where its names stand in
// it: the listing writes them there, and the click map finds a name there.
namespace pronset {

// The list window's top left corner on the screen (1-based).
constexpr int kListWindowLeft = 40;
constexpr int kListWindowTop = 3;

// The window's columns of its two columns of names, each this wide, and
// the rows of the fifteen names of a column.
constexpr int kListLeftColumn = 3;
constexpr int kListRightColumn = 18;
constexpr int kListColumnWidth = kListRightColumn - kListLeftColumn;
constexpr int kListFirstNameRow = 2;
constexpr int kListNameRows = 15;

// The mouse driver's pixels of a window column or row: eight to a cell,
// counted from 0 at the screen's corner.
constexpr int kCellPixels = 8;
constexpr int ListPixelX(int column) { return (kListWindowLeft + column - 2) * kCellPixels; }
constexpr int ListPixelY(int row) { return (kListWindowTop + row - 2) * kCellPixels; }

}  // namespace pronset
