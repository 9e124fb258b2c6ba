/*
 * Hands argument lists to ParseOptions and compares the fields or the error text that come back.
 * Where a list should be accepted, ok() is asserted before the fields, so a refusal prints its
 * reason instead of a row of wrong values. Refusals are compared by their whole message, so
 * rewording one in the parser means changing it here as well.
 */
#include "sheets/options.h"

#include <gtest/gtest.h>

namespace sheets_tests {
namespace {

using sheets::ParseOptions;

// The word after --print is its queue; label names come before it.
TEST(SheetsOptions, PrintTakesTheWordAfterItAsTheQueue) {
  // The queue is optional: it stays empty when --print ends the list, and also when another option
  // follows, so --fill is not swallowed as a queue name. Once Office has been taken, the next
  // plain word, SMITH, is a label name again.
  struct {
    std::vector<std::string> arguments;
    std::string queue;
    std::vector<std::string> names;
  } cases[] = {{{"-t", "5160", "--print"}, "", {}},
               {{"-t", "5160", "SMITH", "--print", "Office"}, "Office", {"SMITH"}},
               {{"-t", "5160", "--print", "Office", "SMITH"}, "Office", {"SMITH"}},
               {{"-t", "5160", "--print=Office", "SMITH"}, "Office", {"SMITH"}},
               {{"-t", "5160", "--print", "--fill", "SMITH"}, "", {"SMITH"}}};
  for (const auto& c : cases) {
    const auto parsed = ParseOptions(c.arguments);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_TRUE(parsed.options.print);
    EXPECT_EQ(parsed.options.queue, c.queue);
    EXPECT_EQ(parsed.options.names, c.names);
  }
}

TEST(SheetsOptions, JobCopiesAreTheQueuesAndCopiesStayEachLabels) {
  const auto parsed = ParseOptions({"-t", "5160", "--copies", "3", "--job-copies", "2", "--print", "--png", "p"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.options.copies, 3);
  EXPECT_EQ(parsed.options.jobCopies, 2);
  EXPECT_FALSE(parsed.options.pdf.empty()) << "the pictures do not take the PDF's place";
  EXPECT_EQ(ParseOptions({"--list-printers"}).options.task, sheets::Task::ListPrinters) << "needs no template";
}

TEST(SheetsOptions, PrintingMistakesAreRefused) {
  // Zero lies just below the smallest accepted number of job copies. The last two rows join a
  // listing task with something it has no use for.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"-t", "5160", "--print", "-o", "x.pdf"},
       "--print sends the PDF to a printer queue instead of writing it: leave out -o"},
      {{"-t", "5160", "--job-copies", "2"}, "--job-copies is for --print: the copies the queue prints"},
      {{"-t", "5160", "--print", "--job-copies", "0"}, "--job-copies wants a number from 1 to 999, not '0'"},
      {{"--list-templates", "--print"}, "--print prints labels or the calibration sheet"},
      {{"--list-printers", "SMITH"}, "--list-printers takes no names"},
  };
  for (const auto& [arguments, error] : cases) EXPECT_EQ(ParseOptions(arguments).error, error);
}

}  // namespace
}  // namespace sheets_tests
