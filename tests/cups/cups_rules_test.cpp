/*
 * Feeds two tables of cases to host::NotReadyReason and host::PwgMediaName and compares the text
 * each returns with the text in the row. Each table has its own case struct, a fixture
 * parameterized by it and one test body, and a lambda names each test after its row. The queue
 * attributes are written out by hand, so no scheduler is started here.
 */
#include <gtest/gtest.h>

#include "host/cups_queue.h"

namespace {

// The name becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits and underscores. GoogleTest finds PrintTo by the argument's type and prints that
// name instead of the struct's bytes.
struct ReadyCase {
  const char* name;
  host::QueueAttributes queue;
  const char* reason;  // "" when ready
  friend void PrintTo(const ReadyCase& c, std::ostream* os) { *os << c.name; }
};

class QueueReady : public testing::TestWithParam<ReadyCase> {};

TEST_P(QueueReady, FollowsStateAcceptanceAndErrorReasons) {
  EXPECT_EQ(host::NotReadyReason(GetParam().queue), GetParam().reason);
}

// The suffix alone does not decide: toner-low-warning passes but media-empty-warning does not, and
// connecting-to-device passes while offline-report does not. A stopped queue gives its state, with
// the message in brackets if there is one, and not its reason "paused".
INSTANTIATE_TEST_SUITE_P(
    Cases, QueueReady,
    testing::Values(
        ReadyCase{"idle", {"idle", true, {}, ""}, ""}, ReadyCase{"printing", {"printing", true, {}, ""}, ""},
        ReadyCase{"a_warning_passes", {"idle", true, {"toner-low-warning"}, ""}, ""},
        ReadyCase{"a_report_passes", {"printing", true, {"connecting-to-device"}, ""}, ""},
        ReadyCase{"stopped", {"stopped", true, {"paused"}, ""}, "stopped"},
        ReadyCase{"stopped_with_message", {"stopped", true, {}, "Jammed"}, "stopped (Jammed)"},
        ReadyCase{"rejecting", {"idle", false, {}, ""}, "not accepting jobs"},
        ReadyCase{"media_empty", {"idle", true, {"media-empty"}, ""}, "reports media-empty"},
        ReadyCase{"media_empty_warning", {"idle", true, {"media-empty-warning"}, ""}, "reports media-empty-warning"},
        ReadyCase{"offline_report", {"idle", true, {"offline-report"}, ""}, "reports offline-report"},
        ReadyCase{"another_error", {"printing", true, {"media-jam-error"}, ""}, "reports media-jam-error"}),
    [](const auto& test) { return std::string(test.param.name); });

struct MediaCase {
  const char* name;
  double width, length;  // points
  const char* media;
  friend void PrintTo(const MediaCase& c, std::ostream* os) { *os << c.name; }
};

class MediaName : public testing::TestWithParam<MediaCase> {};

TEST_P(MediaName, IsThePwgNameOfTheSize) {
  EXPECT_EQ(host::PwgMediaName(GetParam().width, GetParam().length), GetParam().media);
}

// A point is 1/72 inch, and the shorter side comes first in the name whichever way the sheet is
// given: 1071 by 792 is 14.875 by 11 inches and gives 11x14.875in. Whole points must still find
// A4, though 595 points are about 209.9 mm. Sizes without a standard name here give a custom one
// in inches.
INSTANTIATE_TEST_SUITE_P(Cases, MediaName,
                         testing::Values(MediaCase{"letter", 612, 792, "na_letter_8.5x11in"},
                                         MediaCase{"a4", 595.28, 841.89, "iso_a4_210x297mm"},
                                         MediaCase{"a4_rounded_points", 595, 842, "iso_a4_210x297mm"},
                                         MediaCase{"landscape_letter", 792, 612, "na_letter_8.5x11in"},
                                         MediaCase{"us_fanfold_wide", 1071, 792, "na_fanfold-us_11x14.875in"},
                                         MediaCase{"european_fanfold", 612, 864, "na_fanfold-eur_8.5x12in"},
                                         MediaCase{"label_stock_4x1in", 288, 72, "custom_1x4in_1x4in"},
                                         MediaCase{"continuous_9_5x11", 684, 792, "custom_9.5x11in_9.5x11in"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
