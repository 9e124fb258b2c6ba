/*
 * Checks that an import journal reads back as written and is refused when cut short, and that the
 * import's hidden files are neither listed nor cleaned away by the label program's file calls.
 */
#include "csv/import_journal.h"

#include <gtest/gtest.h>

#include <string>

#include "host/dos_files.h"
#include "label_dir.h"

namespace {

using pronset::csv::JournalBytes;
using pronset::csv::JournalEntry;
using pronset::csv::ParseJournal;

TEST(ImportJournal, ReadsBackWhatItWroteAndNothingCutOff) {
  // The first entry has no target and no kept name; the empty fields must come back empty.
  const std::vector<JournalEntry> entries = {{12, ".pronset4-csv.new.0", "", ""},
                                             {34, ".pronset4-csv.new.1", "smith lab.LAB", ".pronset4-csv.kept.1"}};
  const std::string bytes = JournalBytes(entries);
  const auto back = ParseJournal(bytes);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ((*back)[1].inode, 34u);
  EXPECT_EQ((*back)[1].target, "smith lab.LAB");
  EXPECT_EQ((*back)[1].kept, ".pronset4-csv.kept.1");
  EXPECT_EQ((*back)[0].target, "");
  // Writing cut + 1 on the left avoids subtracting from an unsigned size.
  for (std::size_t cut = 0; cut + 1 < bytes.size(); ++cut) {  // all but the last line end
    EXPECT_FALSE(ParseJournal(bytes.substr(0, cut))) << "a journal cut off after " << cut << " bytes";
  }
}

TEST(ImportJournal, ItsFilesAreNeitherListedNorRemovedByTheLabelProgram) {
  csv_testing::LabelDir d;
  for (const char* name : {".pronset4-csv.journal", ".pronset4-csv.new.0", ".pronset4-csv.kept.1"}) {
    d.host.PutFile(name, "x");
  }
  const auto before = d.Snapshot();
  EXPECT_EQ(d.host.Files().RemoveStaleTemporaries(), 0);
  EXPECT_EQ(d.Snapshot(), before);
  // The two files listed are already in the directory; a hidden file that was not skipped would
  // turn up among them before the empty string that ends the listing.
  EXPECT_EQ(d.host.Files().FindFirst("*.*"), "PRONSET4.HLP");
  EXPECT_EQ(d.host.Files().FindNext(), "SETUP.DAT");
  EXPECT_EQ(d.host.Files().FindNext(), "");
}

}  // namespace
