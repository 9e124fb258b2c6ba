#pragma once
// The paged listing of the label names in the list window: thirty names a
// page in two columns, a pause between pages, the page indicator below.
#include "state/program.h"

namespace pronset {

enum class ListingSource {
  DirectoryFile,  // read "LABEL.DAT" first, as every listing does
  Memory,         // the directory as it stands, when "LABEL.DAT" could not be written
};

// Lists LabelDirectory from its first page; returns after the last page or
// when the user stops it with Esc or the right button.
// Leaves: to the main menu when a click at a page pause loads a listed name (PickLoad).
void ShowListing(Program& p, ListingSource source = ListingSource::DirectoryFile);

// Pages needed for the names of a directory of `count` entries (entry 1 is empty).
int PageCountFor(int count);

// The window column and row at which the listing writes entry `entry`.
struct ListPosition {
  int column;
  int row;
};
ListPosition ListPositionOf(int entry);

// " -- LISTING STOPPED --"'s variant that a pick writes over a paused listing.
void MarkListingStoppedByPick(Program& p);

}  // namespace pronset
