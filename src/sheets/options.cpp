/*
 * Turns the arguments into an Options record or the first usage error met. ParseOptions walks the
 * arguments once, gives options without a value to ApplyFlag and those with one to the setters of
 * ValueOptions, and gathers the rest as words. What the words mean depends on the task, which a
 * later option may still change, so ApplyWords judges them and the forbidden combinations after
 * the walk. Help and version skip that last step, but an error met during the walk still comes
 * before them.
 */
#include "sheets/options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace sheets {

namespace {

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" fails because `stop` is not `end`. Empty text, a leading blank and a plus sign fail too.
// `value` may already be overwritten when the bounds refuse it, so a caller must not use it after
// false.
bool ReadInt(const std::string& text, int low, int high, int& value) {
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, value);
  return failure == std::errc() && stop == end && value >= low && value <= high;
}

// The same whole-text rule as ReadInt; "nan" and "inf", which from_chars takes as numbers, are
// refused.
bool ReadDouble(const std::string& text, double low, double high, double& value) {
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, value);
  return failure == std::errc() && stop == end && std::isfinite(value) && value >= low && value <= high;
}

// "X,Y" with both within the bounds.
bool ReadPair(const std::string& text, double low, double high, std::pair<double, double>& pair) {
  // Split at the first comma: "2,-1.5" gives 2 and -1.5, while "1,2,3" fails because "2,3" is not
  // a number to its end. The first half may be stored even when the second fails.
  const std::size_t comma = text.find(',');
  return comma != std::string::npos && ReadDouble(text.substr(0, comma), low, high, pair.first) &&
         ReadDouble(text.substr(comma + 1), low, high, pair.second);
}

using Setter = std::function<std::string(const std::string&, Options&)>;

// The options that take a value, and how each is read.
const std::map<std::string, Setter>& ValueOptions() {
  // A setter returns empty text when it took the value and the usage error otherwise; ParseOptions
  // stores that text as its error as it stands. The keys are long names, since LongName has
  // replaced the short ones by then.
  static const std::map<std::string, Setter> options = {
      {"--template",
       [](const std::string& v, Options& o) {
         o.templateName = v;
         return std::string();
       }},
      {"--templates",
       [](const std::string& v, Options& o) {
         // Repeating this option adds a folder; the other setters overwrite, so the last value
         // given counts.
         o.templateFolders.push_back(v);
         return std::string();
       }},
      {"--directory",
       [](const std::string& v, Options& o) {
         o.directory = v;
         return std::string();
       }},
      {"--copies",
       [](const std::string& v, Options& o) {
         return ReadInt(v, 1, 200, o.copies) ? "" : "--copies wants a number from 1 to 200, not '" + v + "'";
       }},
      {"--first",
       [](const std::string& v, Options& o) {
         return ReadInt(v, 1, 10000, o.first) ? "" : "--first wants a label number from 1 on, not '" + v + "'";
       }},
      {"--offset",
       [](const std::string& v, Options& o) {
         // Read into a local pair so that the option stays unset unless both numbers are good.
         std::pair<double, double> mm;
         if (!ReadPair(v, -50, 50, mm)) return "--offset wants X,Y in mm from -50 to 50, not '" + v + "'";
         o.offsetMm = mm;
         return std::string();
       }},
      {"--scale",
       [](const std::string& v, Options& o) {
         std::pair<double, double> percent;
         if (!ReadPair(v, 80, 120, percent)) return "--scale wants X,Y in per cent from 80 to 120, not '" + v + "'";
         o.scalePercent = percent;
         return std::string();
       }},
      {"--printer",
       [](const std::string& v, Options& o) {
         o.printer = v;
         return std::string();
       }},
      {"--margin",
       [](const std::string& v, Options& o) {
         return ReadDouble(v, 0, 50, o.edgeMarginMm) ? "" : "--margin wants mm from 0 to 50, not '" + v + "'";
       }},
      {"--align",
       [](const std::string& v, Options& o) {
         if (v != "left" && v != "center") return "--align wants left or center, not '" + v + "'";
         o.align = v == "left" ? Align::Left : Align::Center;
         return std::string();
       }},
      {"--font",
       [](const std::string& v, Options& o) {
         o.font = v;
         return std::string();
       }},
      {"--size",
       [](const std::string& v, Options& o) {
         return ReadDouble(v, 1, 200, o.size) ? "" : "--size wants points from 1 to 200, not '" + v + "'";
       }},
      {"--output",
       [](const std::string& v, Options& o) {
         o.pdf = v;
         return std::string();
       }},
      {"--png",
       [](const std::string& v, Options& o) {
         o.pngFolder = v;
         return std::string();
       }},
      {"--job-copies",
       [](const std::string& v, Options& o) {
         return ReadInt(v, 1, 999, o.jobCopies) ? "" : "--job-copies wants a number from 1 to 999, not '" + v + "'";
       }},
      {"--dpi",
       [](const std::string& v, Options& o) {
         return ReadInt(v, 10, 1200, o.dpi) ? "" : "--dpi wants a number from 10 to 1200, not '" + v + "'";
       }},
  };
  return options;
}

// The options that take no value.
bool ApplyFlag(const std::string& name, Options& o) {
  // Several flags set the task, and the last one given counts: --calibrate --list-printers lists
  // the queues. An unknown name returns false with the options untouched, which lets ParseOptions
  // go on to the options with a value.
  if (name == "--fill") {
    o.fill = true;
  } else if (name == "--outline") {
    o.outline = true;
  } else if (name == "--calibrate") {
    o.task = Task::Calibrate;
  } else if (name == "--no-calibration") {
    o.noCalibration = true;
  } else if (name == "--bold-first") {
    o.boldFirst = true;
  } else if (name == "--list-templates") {
    o.task = Task::ListTemplates;
  } else if (name == "--save-calibration") {
    o.task = Task::SaveCalibration;
  } else if (name == "--list-printers") {
    o.task = Task::ListPrinters;
  } else {
    return false;
  }
  return true;
}

// Brings the short names to their long form, so the comparisons and the map lookup after it need
// to know one spelling.
std::string LongName(const std::string& name) {
  if (name == "-t") return "--template";
  if (name == "-o") return "--output";
  if (name == "-d") return "--directory";
  return name;
}

// What is left once every option is read: the words after the options.
std::string ApplyWords(const std::vector<std::string>& words, bool pdfGiven, bool jobCopiesGiven, Options& o) {
  // Returns at once either way, so the tests below, such as the one for a template, do not apply
  // to listing the queues.
  if (o.task == Task::ListPrinters) return words.empty() ? "" : "--list-printers takes no names";
  if (o.print && o.task != Task::Labels && o.task != Task::Calibrate) {
    return "--print prints labels or the calibration sheet";
  }
  if (o.print && pdfGiven) return "--print sends the PDF to a printer queue instead of writing it: leave out -o";
  if (jobCopiesGiven && !o.print) return "--job-copies is for --print: the copies the queue prints";
  if (o.task == Task::ListTemplates) {
    if (words.size() > 1) return "--list-templates takes one word at most";
    if (!words.empty()) o.listWord = words[0];
  } else if (o.task == Task::SaveCalibration) {
    if (words.size() > 1) return "--save-calibration takes one printer name at most";
    // Without a word `saveAs` keeps its preset "default".
    if (!words.empty()) o.saveAs = words[0];
    if (!o.offsetMm && !o.scalePercent) return "--save-calibration needs --offset or --scale";
  } else {
    o.names = words;
  }
  // Listing templates and saving a calibration get by without a template.
  if ((o.task == Task::Labels || o.task == Task::Calibrate) && o.templateName.empty()) {
    return "no template given (-t NAME; --list-templates shows them)";
  }
  // The preset name is not empty, so an empty one here was typed, as in "-o ''". This test must
  // stay before the next step, which empties the name on purpose to mean no PDF: --png pics writes
  // pictures alone, --png pics -o a.pdf writes both.
  if (o.pdf.empty()) return "-o wants a file name";
  if (!pdfGiven && !o.pngFolder.empty() && !o.print) o.pdf.clear();  // pictures alone
  return "";
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  Options& o = parsed.options;
  std::vector<std::string> words;
  bool onlyWords = false;
  // The two "given" flags record that an option was typed, which its value cannot show: "-o
  // labels.pdf" leaves the same name as the default, yet must clash with --print.
  bool help = false, version = false, pdfGiven = false, jobCopiesGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    // A lone "-" and an empty argument are shorter than two characters and count as words, as does
    // everything after "--".
    if (onlyWords || name.size() < 2 || name[0] != '-') {
      words.push_back(name);
      continue;
    }
    if (name == "--") {
      onlyWords = true;
      continue;
    }
    if (name == "-h" || name == "--help") {
      help = true;
      continue;
    }
    if (name == "--version") {
      version = true;
      continue;
    }
    std::optional<std::string> value;
    // "--size=10" becomes --size and 10, cut at the first equals sign so that the value may hold
    // more of them. Names with a single dash are not split: "-t=5160" stays whole and ends as an
    // unknown option.
    if (const std::size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    name = LongName(name);
    if (name == "--print") {
      // The word after --print is its queue: label names go before it.
      o.print = true;
      if (value) {
        o.queue = *value;
      } else if (i + 1 < arguments.size() && !arguments[i + 1].empty() && arguments[i + 1][0] != '-') {
        o.queue = arguments[++i];
      }
      continue;
    }
    if (name == "--range") {
      // Both names are the arguments that follow, so the form with an equals sign cannot carry
      // them. With --range at index 0, at least three arguments are needed.
      if (value || i + 2 >= arguments.size()) {
        parsed.error = "--range wants two names: --range FROM TO";
        return parsed;
      }
      // Just the first name is tested; the second is taken as typed, even when empty.
      if (arguments[i + 1].empty() || arguments[i + 1] == " ") {
        parsed.error = "--range wants a first name";
        return parsed;
      }
      o.range = std::make_pair(arguments[i + 1], arguments[i + 2]);
      i += 2;
      continue;
    }
    // The word is optional for these two, so "--list-templates=avery" is turned into the flag and
    // a plain word. Clearing the value lets ApplyFlag take the option below, and ApplyWords then
    // finds the word as if it had been typed apart.
    if ((name == "--list-templates" || name == "--save-calibration") && value) {
      words.push_back(*value);
      value.reset();
    }
    if (!value && ApplyFlag(name, o)) continue;
    const auto setter = ValueOptions().find(name);
    if (setter == ValueOptions().end()) {
      // "--fill=1" gets here because flags are tried above just when there is no value. ApplyFlag
      // is called again merely to tell a known flag from an unknown name; that it also sets the
      // option does not matter, as the parse ends in an error.
      parsed.error = ApplyFlag(name, o) ? "option '" + name + "' takes no value" : "unknown option '" + name + "'";
      return parsed;
    }
    if (!value) {
      if (i + 1 >= arguments.size()) {
        parsed.error = "option '" + name + "' needs a value";
        return parsed;
      }
      // Taken whatever it looks like, so "--offset -2,3" works although the value begins with a
      // dash.
      value = arguments[++i];
    }
    if (name == "--output") pdfGiven = true;
    if (name == "--job-copies") jobCopiesGiven = true;
    parsed.error = setter->second(*value, o);
    if (!parsed.ok()) return parsed;
  }
  // Help wins when both are given, and neither needs a template or valid words.
  if (help || version) {
    o.task = help ? Task::Help : Task::Version;
    return parsed;
  }
  parsed.error = ApplyWords(words, pdfGiven, jobCopiesGiven, o);
  return parsed;
}

// The bounds and defaults are written out by hand here, so a change to a setter's limits or to a
// default in Options has to be made in this text as well.
std::string UsageText() {
  return R"(Usage: pronset4-sheets -t TEMPLATE [OPTION]... [NAME]...
Lays the label files of a directory onto sheets of labels for laser and
inkjet printers, and writes a PDF (and PNG pictures) that prints at 100 %.
NAME is a label name or a DOS wildcard (SMITH, SM*); none: every label, in
the order of LABEL.DAT.

Labels:
  -d, --directory DIR     the label files of DIR (default: the current one)
      --range FROM TO     the labels from FROM to TO, as print range chooses
      --copies N          each label N times in a row (1 to 200)
Templates:
  -t, --template NAME     the sheet: 5160, avery-5160, "Avery 5160", L7160 ...
      --list-templates [WORD]  the sheets known (those holding WORD)
      --templates DIR     also the gLabels template files of DIR
Text:
      --font FAMILY       the typeface (default: DejaVu Sans)
      --size PT           the largest size (default: 12); smaller to fit
      --bold-first        the first line in bold
      --align left|center the lines' alignment (default: left)
Position:
      --first K           start at label K of the first sheet
      --fill              each label over a whole sheet
      --outline           draw each label's outline
      --margin MM         warn of text this close to the edge (default: 4)
Calibration:
      --calibrate         write a test sheet: outlines, centres, rulers
      --offset X,Y        move everything X mm right and Y mm down
      --scale X,Y         stretch everything to X and Y per cent
      --save-calibration [PRINTER]  store --offset and --scale (as default)
      --printer NAME      use the calibration stored for NAME
      --no-calibration    use no stored calibration
Output:
  -o, --output FILE       the PDF (default: labels.pdf; - standard output)
      --png DIR           also a PNG picture of every page into DIR
      --dpi N             the pictures' resolution (default: 150)
Printing:
      --print [QUEUE]     send the PDF to the CUPS queue QUEUE (none: the
                          default queue) instead of writing it, at 100 % on
                          the template's paper; name the labels before it
      --job-copies N      with --print: the queue prints N copies of the
                          whole document (--copies repeats each label)
      --list-printers     list the CUPS queues, their state and the default
  -h, --help              this text
      --version           the version
Stored calibrations: $XDG_CONFIG_HOME/pronset4/sheets.conf.
Exit status: 0 done, 1 nothing to print, a file could not be read or
written or the queue did not take the job, 2 a wrong command line.
)";
}

}  // namespace sheets
