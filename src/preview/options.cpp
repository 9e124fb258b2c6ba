/*
 * Turns the argument list into an Options record, or into one usage error for the first argument
 * that does not fit. A single loop sorts the arguments into file names, plain switches and options
 * with a value; for the last kind Apply checks the value and stores it. Rules that join several
 * options, such as what --print excludes, wait until the loop has ended, so the order of the
 * options does not matter to them. The error text passes through OneLine last, since it quotes
 * arguments as they were typed.
 */
#include "preview/options.h"

#include <charconv>

#include "preview/options_values.h"

namespace preview {

namespace {

constexpr int kMostCopies = 999;

// Takes the whole text or nothing: "12x" fails because from_chars stops before the x, and an empty
// text or a number too big for int reports a failure. A number that is merely out of range has
// already been written to `value` when false comes back, so callers must give up on false.
bool ReadNumber(const std::string& text, int low, int high, int& value) {
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, value);
  return failure == std::errc() && stop == end && value >= low && value <= high;
}

// "N" or "A-B" with 1 <= A <= B.
bool ReadRange(const std::string& text, int& first, int& last) {
  // "3-7" gives 3 and 7, and "4" alone gives 4 to 4. "5-" and "-5" fail because one side is empty,
  // "3-7-9" because "7-9" is not one number, and "7-3" because of the order.
  const std::size_t dash = text.find('-');
  if (dash == std::string::npos) {
    if (!ReadNumber(text, 1, 999999, first)) return false;
    last = first;
    return true;
  }
  return ReadNumber(text.substr(0, dash), 1, 999999, first) && ReadNumber(text.substr(dash + 1), 1, 999999, last) &&
         first <= last;
}

bool ReadPaper(const std::string& text, Paper& paper) {
  if (text == "fanfold")
    paper = Paper::kFanfold;
  else if (text == "letter")
    paper = Paper::kLetter;
  else if (text == "a4")
    paper = Paper::kA4;
  else
    return false;
  return true;
}

// Applies option `name` with `value`; an error text when it does not fit.
std::string Apply(const std::string& name, const std::string& value, Options& o, bool& copiesGiven) {
  // An empty value must be refused here, because an empty `pdf` or `pngFolder` in Options means
  // that no such output is wanted.
  if ((name == "-o" || name == "--output" || name == "--png") && value.empty()) {
    return name + " wants a name, not an empty one";
  } else if (name == "-o" || name == "--output") {
    o.pdf = value;
  } else if (name == "--png") {
    o.pngFolder = value;
  } else if (name == "--dpi") {
    if (!ReadNumber(value, 10, 1200, o.dpi)) return "--dpi wants a number from 10 to 1200, not '" + value + "'";
  } else if (name == "--pages") {
    if (!ReadRange(value, o.firstPage, o.lastPage)) return "--pages wants A-B or N, not '" + value + "'";
    o.pagesGiven = true;
  } else if (name == "--paper") {
    if (!ReadPaper(value, o.paper)) return "--paper wants letter, a4 or fanfold, not '" + value + "'";
  } else if (name == "--job") {
    o.jobsGiven = true;
    // Set anew by each --job, so a later "--job 3" undoes an earlier "--job last".
    o.lastJobOnly = value == "last";
    if (!o.lastJobOnly && !ReadRange(value, o.firstJob, o.lastJob))
      return "--job wants N, A-B or last, not '" + value + "'";
  } else if (name == "--top" || name == "--left") {
    // A bare number is in mm: "--top 4" becomes 4 * 72 / 25.4, about 11.34 points. The bounds -4
    // and 4 are inches whatever unit was typed.
    if (!ReadLength(value, 72 / 25.4, -4, 4, name == "--top" ? o.top : o.left))
      return name + " wants a length in mm (or with in) up to 100 mm, not '" + value + "'";
  } else if (name == "--stock") {
    o.stockGiven = true;
    if (!ReadStock(value, o.stock))
      return "--stock wants " + StockNames() + " or WxH[,PITCH][,ACROSS], not '" + value + "'";
  } else if (name == "--copies") {
    if (!ReadNumber(value, 1, kMostCopies, o.copies))
      return "--copies wants a number from 1 to " + std::to_string(kMostCopies) + ", not '" + value + "'";
    // `copies` is 1 by default, so its value cannot show whether --copies was given; Parse needs
    // this flag to refuse the option without --print.
    copiesGiven = true;
  } else if (name == "--lines") {
    if (!ReadNumber(value, 1, 127, o.lines)) return "--lines wants a number from 1 to 127, not '" + value + "'";
  }
  return "";
}

// Must name the same options as the chain in Apply. One listed only here would be accepted and do
// nothing, as Apply returns no error for a name it does not know; one handled only there would be
// reported as unknown.
bool TakesValue(const std::string& name) {
  return name == "-o" || name == "--output" || name == "--png" || name == "--dpi" || name == "--pages" ||
         name == "--paper" || name == "--lines" || name == "--job" || name == "--top" || name == "--left" ||
         name == "--stock" || name == "--copies";
}

}  // namespace

// A usage error stays on one line whatever the arguments it quotes hold.
static std::string OneLine(std::string text) {
  for (char& c : text) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative there, count as
    // less than 0x20 and turn every non-ASCII file name into question marks.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return text;
}

static ParsedOptions Parse(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  Options& o = parsed.options;
  std::vector<std::string> files;
  bool onlyFiles = false;
  bool copiesGiven = false;
  bool queueWord = false;  // the word after --print was taken as its queue
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    // A lone "-" is a file name here, meaning standard input. An empty argument is kept as well,
    // so that it gets its own error after the loop.
    if (onlyFiles || name == "-" || name.empty() || name[0] != '-') {
      files.push_back(name);
      continue;
    }
    if (name == "--") {
      onlyFiles = true;
    } else if (name == "-h" || name == "--help") {
      o.help = true;
    } else if (name == "--version") {
      o.version = true;
    } else if (name == "--force") {
      o.force = true;
    } else if (name == "--list-printers") {
      o.listPrinters = true;
    } else if (name == "--print" || name.rfind("--print=", 0) == 0) {
      o.print = true;
      if (name != "--print") {
        // 8 is the length of "--print="; with nothing after it the queue stays empty, which means
        // the default one.
        o.queue = name.substr(8);
      } else if (i + 1 < arguments.size() && !arguments[i + 1].empty() && arguments[i + 1][0] != '-') {
        // Taken as the queue for now, which the check after the loop may undo. A word that starts
        // with '-' is left alone, so "--print -" prints standard input on the default queue.
        o.queue = arguments[++i];
        queueWord = true;
      }
    } else {
      std::string value;
      bool inlineValue = false;
      // Only names with two dashes are split, and at the first '=': "--png=a=b" gives the folder
      // "a=b", while "-o=x" stays whole and is reported as unknown.
      if (const std::size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
        value = name.substr(equals + 1);
        name = name.substr(0, equals);
        inlineValue = true;
      }
      if (!TakesValue(name)) {
        parsed.error = "unknown option '" + name + "'";
        return parsed;
      }
      if (!inlineValue) {
        if (i + 1 >= arguments.size()) {
          parsed.error = "option '" + name + "' needs a value";
          return parsed;
        }
        // The next argument is taken even when it starts with '-', which is what lets "--top -4"
        // and "-o -" work.
        value = arguments[++i];
      }
      parsed.error = Apply(name, value, o, copiesGiven);
      if (!parsed.ok()) return parsed;
    }
  }
  // These need no input file, so the checks below do not apply to them. A wrong option anywhere on
  // the line has already returned its error, even beside --help.
  if (o.help || o.version || o.listPrinters) return parsed;
  // "--print PRINT" alone prints the file PRINT on the default queue.
  if (queueWord && files.empty()) {
    // With "--print Office PRINT" `files` already holds PRINT and Office remains the queue.
    files.push_back(o.queue);
    o.queue.clear();
  }
  if (files.size() != 1) {
    parsed.error = files.empty() ? "no input file given" : "more than one input file given";
    return parsed;
  }
  o.input = files[0];
  if (o.input.empty()) {
    parsed.error = "an empty input file name given";
    return parsed;
  }
  if (o.print && !o.pdf.empty()) {
    parsed.error = "--print sends the PDF to a printer queue instead of writing it: leave out -o";
    return parsed;
  }
  if (copiesGiven && !o.print) {
    parsed.error = "--copies is for --print: the copies the queue prints";
    return parsed;
  }
  if (o.pdf.empty() && o.pngFolder.empty() && !o.print) {
    if (o.input == "-") {
      parsed.error = "reading standard input needs -o FILE or --png DIR";
      return parsed;
    }
    // The input PRINT gives PRINT.pdf. This default applies only when neither -o, --png nor
    // --print has chosen an output.
    o.pdf = o.input + ".pdf";
  }
  return parsed;
}

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
  ParsedOptions parsed = Parse(arguments);
  parsed.error = OneLine(parsed.error);
  return parsed;
}

// The defaults and limits in this text are written by hand, so a change to those in Options or
// Apply, such as 150 dpi or 66 lines, has to be made here too.
std::string UsageText() {
  return "Usage: pronset4-preview [options] FILE\n"
         "Renders an Epson ESC/P printer stream (such as the file pronset4 prints into)\n"
         "as the printer would put it on paper: into FILE.pdf, or as PNG pictures.\n"
         "FILE - reads standard input.\n"
         "\n"
         "  -o, --output OUT.pdf  write the PDF to OUT.pdf (default: FILE.pdf; - standard output)\n"
         "  --png DIR             write page-0001.png, ... into DIR (no PDF unless -o is given)\n"
         "  --dpi N               resolution of the pictures (default 150)\n"
         "  --pages A-B           render pages A to B only (or one page N)\n"
         "  --paper SIZE          fanfold (8.5 x 11 in, the default), letter or a4\n"
         "  --lines N             form length in lines of 1/6 inch (default 66)\n"
         "  --job N|A-B|last      render only these jobs of the stream (each starts with a reset)\n"
         "  --top MM, --left MM   move the page image down and right (mm, or with in: 0.2in)\n"
         "  --stock STOCK         draw continuous label stock behind the text: 3.5x15/16,\n"
         "                        3.5x15/16-2up, 4x1-7/16, 89x36mm or WxH[,PITCH][,ACROSS] in inches\n"
         "  --force               render a file that is no printer stream; more than 10000 pictures\n"
         "  --print [QUEUE]       send the PDF to CUPS queue QUEUE (none: the default one)\n"
         "                        instead of writing it, at 100 % on the paper\n"
         "  --copies N            with --print: the queue prints N copies (default 1)\n"
         "  --list-printers       list the CUPS queues, their state and the default\n"
         "  -h, --help            show this help\n"
         "  --version             show the version\n"
         "\n"
         "Print on any printer: pronset4-preview --print Office PRINT\n"
         "(a laser printer that cannot print in the outer 4 mm: add --left 4 --top 4)\n"
         "Exit status: 0 done, 1 a file could not be read or written or the queue did\n"
         "not take the job, 2 a wrong command line.\n";
}

}  // namespace preview
