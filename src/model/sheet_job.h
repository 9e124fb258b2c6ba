#pragma once
// A print job plan as a printer of label sheets takes it: the labels in
// the order the job prints them, each in the face its font stands for.
// The width (one or two across) and the spaces between labels are left
// out, since the sheet's template decides where each label goes.
#include <cstddef>
#include <span>
#include <string_view>

#include "host/label_job.h"
#include "model/print_job.h"

namespace pronset {

// The face of a font, read from its ESC/P codes: bold for emphasized
// (ESC E) and double strike (ESC G), italic for ESC 4, large for double
// width (ESC W 1), small for condensed (SI) and elite (ESC M), regular for
// draft and NLQ; First Line Big a larger bold first line.
host::LabelFace FaceOfFont(int fontIndex, std::string_view codes);

// The labels of the rows a run printed, each row's left label and then
// the one beside it.
host::LabelJob SheetJobOfRun(const PrintJobPlan& plan, std::span<const PrintRow> rows);

// The label on display: its lines once a copy.
host::LabelJob SheetJobOfCurrentLabel(const PrintJobPlan& plan);

// The first `listed` entries of the list of labels, the empty first one
// left out: one line of the list page each.
host::LabelJob SheetJobOfList(const PrintJobPlan& plan, std::size_t listed);

// The font test: the sample line of each font in its face.
host::LabelJob SheetJobOfFontTest();

}  // namespace pronset
