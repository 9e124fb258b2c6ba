/*
 * Turns the argument list into one Command: help, version, a usage error, or the filled-in options
 * of import or export. ReadCommandLine looks for help and version first, then passes one Arguments
 * cursor to the parser of the command, which runs ReadCommand with its own option reader. A reader
 * returns true when it recognises an argument and puts a bad value into `error`, which lets the
 * loop tell an unknown option from a wrong value. The first error ends the parse.
 */
#include "csv/options.h"

#include <algorithm>
#include <optional>

namespace pronset::csv {

namespace {

// The arguments of one command, one at a time, with "--opt=value" and
// "--opt value" both read as an option with its value.
class Arguments {
 public:
  // Only a reference is kept, so the vector must outlive this object. In return, strings handed
  // out by Next stay valid while the cursor moves on.
  explicit Arguments(const std::vector<std::string>& args) : args_(args) {}
  bool Done() const { return at_ >= args_.size(); }
  // There is no bounds check: callers ask Done first, or know that an argument is left.
  const std::string& Next() { return args_[at_++]; }

  // The value of option `name` whose argument was `arg`.
  std::optional<std::string> ValueOf(const std::string& arg, const std::string& name, std::string& error) {
    // For "--rows=2-5" and name "--rows", the "=" is at index 6 and the value starts at 7;
    // "--rows=" gives an empty value. Without "=", the next argument is taken even if it starts
    // with "-", which is what makes "-o -" work.
    if (arg.size() > name.size() && arg[name.size()] == '=') return arg.substr(name.size() + 1);
    if (Done()) {
      error = name + " needs a value";
      return std::nullopt;
    }
    return Next();
  }

 private:
  const std::vector<std::string>& args_;
  std::size_t at_ = 0;
};

// "--opt" or "--opt=...".
bool Is(const std::string& arg, const std::string& name) {
  // Requiring "=" right after the name keeps a longer word such as "--linesX" from passing as
  // "--lines".
  return arg == name || (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=');
}

std::optional<char> SeparatorNamed(const std::string& text) {
  if (text == "," || text == "comma") return ',';
  if (text == ";" || text == "semicolon") return ';';
  if (text == "tab" || text == "\t") return '\t';
  if (text == "|" || text == "pipe") return '|';
  return std::nullopt;
}

// When this gives nothing, `error` is set in both cases: value absent, or value not a known
// separator.
std::optional<char> ReadSeparator(Arguments& in, const std::string& arg, std::string& error) {
  const auto value = in.ValueOf(arg, "--separator", error);
  if (!value) return std::nullopt;
  const auto separator = SeparatorNamed(*value);
  if (!separator) error = "--separator takes , or ; or tab or |, not \"" + *value + "\"";
  return separator;
}

// "N", "A-B" or "A-": rows from 1.
std::optional<RowRange> ParseRows(const std::string& text) {
  const auto number = [](const std::string& digits) -> std::optional<int> {
    // Nine digits at most keep std::stoi inside a 32-bit int, as 999999999 is below 2147483647.
    // The digit test also shuts out the signs and leading blanks that stoi would accept.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
      return std::nullopt;
    }
    const int value = std::stoi(digits);
    return value > 0 ? std::optional(value) : std::nullopt;
  };
  const std::size_t dash = text.find('-');
  // Without a dash, the substr length is npos and the whole text is the number. "-5" has an empty
  // first part and is refused.
  const auto first = number(text.substr(0, dash));
  if (!first) return std::nullopt;
  if (dash == std::string::npos) return RowRange{*first, *first};
  const std::string rest = text.substr(dash + 1);
  // "10-" runs from row 10 to the default end of a RowRange.
  if (rest.empty()) return RowRange{*first, RowRange{}.last};
  const auto last = number(rest);
  // "5-3" is refused while "5-5" is one row. In "2-5-7" the rest is "5-7", which fails the digit
  // test.
  if (!last || *last < *first) return std::nullopt;
  return RowRange{*first, *last};
}

// An option both commands take; true when `arg` was one (error set on a bad value).
bool CommonOption(Arguments& in, const std::string& arg, std::optional<char>& separator, std::string& error) {
  // The result says whether the option was recognised, not whether its value was good; the caller
  // has to look at `error` for that.
  if (!Is(arg, "--separator")) return false;
  separator = ReadSeparator(in, arg, error);
  return true;
}

// The import options; true when `arg` was one.
bool ImportOption(Arguments& in, const std::string& arg, ImportOptions& options, std::string& error) {
  // The assignment yields true, so one statement sets the flag and reports the option as taken.
  // These flags are compared whole, so "--header=1" falls through and ends as an unknown option.
  if (arg == "--header") return options.header = true;
  if (arg == "--keep-empty") return options.keepEmpty = true;
  if (arg == "--replace") return options.replace = true;
  if (arg == "--dry-run") return options.dryRun = true;
  if (Is(arg, "--lines")) {
    if (const auto value = in.ValueOf(arg, "--lines", error)) {
      options.lines = ParseLineGroups(*value, error);
      // The option's name goes before the parser's own message, so the user sees which argument it
      // is about.
      if (!options.lines && !error.empty()) error = "--lines: " + error;
    }
    return true;
  }
  if (Is(arg, "--encoding")) {
    if (const auto value = in.ValueOf(arg, "--encoding", error)) {
      const auto encoding = EncodingNamed(*value);
      if (encoding) options.encoding = *encoding;
      if (!encoding) error = "--encoding takes utf-8, utf-16, windows-1252, latin1 or cp437, not \"" + *value + "\"";
    }
    return true;
  }
  if (Is(arg, "--format")) {
    if (const auto value = in.ValueOf(arg, "--format", error)) {
      // The first two tests set a choice and the third catches what matched neither, leaving the
      // earlier choice in place.
      if (*value == "csv") options.format = ListFormat::Csv;
      if (*value == "vcard") options.format = ListFormat::Vcard;
      if (*value != "csv" && *value != "vcard") error = "--format takes csv or vcard, not \"" + *value + "\"";
    }
    return true;
  }
  if (Is(arg, "--address")) {
    if (const auto value = in.ValueOf(arg, "--address", error)) {
      if (*value == "home") options.address = AddressChoice::Home;
      if (*value == "work") options.address = AddressChoice::Work;
      if (*value != "home" && *value != "work") error = "--address takes home or work, not \"" + *value + "\"";
    }
    return true;
  }
  if (Is(arg, "--home-country")) {
    // Any text is accepted here, even the empty one from "--home-country=".
    if (const auto value = in.ValueOf(arg, "--home-country", error)) options.homeCountry = *value;
    return true;
  }
  if (Is(arg, "--rows")) {
    if (const auto value = in.ValueOf(arg, "--rows", error)) {
      options.rows = ParseRows(*value);
      if (!options.rows) error = "--rows takes N, FIRST-LAST or FIRST-, rows from 1, not \"" + *value + "\"";
    }
    return true;
  }
  if (Is(arg, "--name")) {
    if (const auto value = in.ValueOf(arg, "--name", error)) {
      options.name = ParseColumnGroup(*value, error);
      if (!options.name && !error.empty()) error = "--name: " + error;
    }
    return true;
  }
  // This is the last chance for an argument; false from here makes it an unknown option.
  return CommonOption(in, arg, options.separator, error);
}

bool ExportOption(Arguments& in, const std::string& arg, ExportOptions& options, std::string& error) {
  if (arg == "--bom") return options.byteOrderMark = true;
  // The short form takes its value only from the next argument: "-oFILE" and "-o=FILE" match
  // nothing here and become unknown options.
  if (arg == "-o" || Is(arg, "--output")) {
    if (const auto value = in.ValueOf(arg, arg == "-o" ? "-o" : "--output", error)) options.output = *value;
    if (options.output.empty()) error = "-o needs a file name, not an empty one";
    return true;
  }
  // The value goes into a local first, so options.separator keeps its default when the given one
  // is refused.
  std::optional<char> separator;
  if (!CommonOption(in, arg, separator, error)) return false;
  if (separator) options.separator = *separator;
  return true;
}

// A lone "-" has size 1 and so counts as a file name, the one that means standard input.
bool IsOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

// Reads the options and file names of a command; the positional arguments go to `files`.
template <class Options, class ReadOption>
Command ReadCommand(Arguments& in, Options options, std::vector<std::string>& files, ReadOption readOption) {
  bool optionsEnded = false;
  while (!in.Done()) {
    const std::string& arg = in.Next();
    // Only the first "--" is dropped. After it everything is a file name, a second "--" included.
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (optionsEnded || !IsOption(arg)) {
      files.push_back(arg);
      continue;
    }
    std::string error;
    // `arg` is still valid here although the reader may have moved the cursor past a value,
    // because it refers into the caller's vector.
    if (!readOption(in, arg, options, error)) return UsageError{"unknown option " + arg};
    if (!error.empty()) return UsageError{error};
  }
  return options;
}

Command ParseImport(Arguments& in) {
  std::vector<std::string> files;
  Command command = ReadCommand(in, ImportOptions{}, files, ImportOption);
  // A usage error from the options passes through unchanged, so it outranks complaints about the
  // file names.
  if (!std::holds_alternative<ImportOptions>(command)) return command;
  if (files.empty()) return UsageError{"import needs a CSV file (or - for standard input)"};
  if (files.size() > 1) return UsageError{"import takes one CSV file, not also " + files[1]};
  if (files.front().empty()) return UsageError{"import needs a file name, not an empty one"};
  std::get<ImportOptions>(command).input = files.front();
  return command;
}

Command ParseExport(Arguments& in) {
  std::vector<std::string> files;
  Command command = ReadCommand(in, ExportOptions{}, files, ExportOption);
  // Export takes its target from -o alone, so a stray name is an error and cannot be mistaken for
  // the output file.
  if (std::holds_alternative<ExportOptions>(command) && !files.empty()) {
    return UsageError{"export takes no file name but after -o, not " + files.front()};
  }
  return command;
}

}  // namespace

namespace {

Command ReadCommandLine(const std::vector<std::string>& args) {
  // Help and version are searched only up to "--", so "import -- --help" reads a file called
  // "--help". Before that point they win even where an option's value would stand, as in "--name
  // --help".
  const auto end = std::find(args.begin(), args.end(), "--");
  if (std::find_if(args.begin(), end, [](auto& a) { return a == "--help" || a == "-h"; }) != end) return ShowHelp{};
  if (std::find(args.begin(), end, "--version") != end) return ShowVersion{};
  // Must precede the first Next, which would read past the end of an empty list.
  if (args.empty()) return UsageError{"missing command: import or export"};
  Arguments in(args);
  const std::string& command = in.Next();
  if (command == "import") return ParseImport(in);
  if (command == "export") return ParseExport(in);
  // The command has to come first: "--bom export" ends here as an unknown option.
  if (IsOption(command)) return UsageError{"unknown option " + command};
  return UsageError{"unknown command " + command + ": import or export"};
}

}  // namespace

Command ParseCommandLine(const std::vector<std::string>& args) {
  Command command = ReadCommandLine(args);
  // An argument quoted in the message shows its control characters as "?",
  // so the message stays one line.
  if (auto* usage = std::get_if<UsageError>(&command)) {
    // The cast matters where char is signed: bytes of UTF-8 letters would be negative, compare
    // below 0x20 and turn into "?". A quoted "a" line feed "b" shows as "a?b".
    for (char& c : usage->message) c = static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  }
  return command;
}

// The defaults and limits named here are plain text, so a change to an option's behaviour needs
// the matching change in this text.
std::string HelpText() {
  return R"(Usage: pronset4-csv import [OPTIONS] FILE.csv|FILE.vcf|-
       pronset4-csv export [-o FILE.csv|-] [--separator SEP] [--bom]

Turns the rows of a CSV list, or the cards of a vCard file, into label
files of the label program in the working directory, or writes its label
files out as CSV.

import: one label per row; its file is named after the text (capitals,
without blanks and the characters DOS does not allow, eight characters at
most, SMITH, SMITH2, ...) and LABEL.DAT is rewritten to list every label.
The header rows of Google Contacts, Outlook, Thunderbird and plain address
lists (in English, German or French) are recognised: the labels are laid
out as addresses in the country's order, and the columns chosen are shown.
  --separator SEP      , or ; or tab or | (default: the one that splits the
                       first 20 rows alike)
  --header             the first row names the columns
  --lines A,B,...      the columns of lines 1 to 5, by number or header name;
                       A+B joins columns with a blank (default: columns 1 to 5)
  --name COL           the column the file name comes from (default: line 1)
  --keep-empty         keep empty fields as empty lines (default: the lines
                       after an empty field move up)
  --replace            replace label files of the same name (default: never)
  --dry-run            print the labels and their file names, write nothing
  --encoding NAME      utf-8, utf-16, windows-1252, latin1 or cp437 (default:
                       UTF-16 after its byte-order mark, UTF-8 when the list
                       is valid UTF-8, else Windows-1252)
  --home-country C     the country address labels leave out (default: none)
  --format csv|vcard   the kind of list (default: vCard when it starts with
                       BEGIN:VCARD, else CSV)
  --address home|work  a card's address (default: the preferred one, else
                       the first)
  --rows FIRST-LAST    import only these rows (numbered as in the messages,
                       a header row is row 1); FIRST- goes to the end

export: every label file, in the label program's order, with the header
name,line1,line2,line3,line4,line5, in UTF-8 with CR LF line ends.
  -o, --output FILE    write to FILE (- is standard output, the default); a
                       program, directory, read-only file, the label
                       program's own files and its printer file are refused
  --separator SEP      , or ; or tab or | (default: ,)
  --bom                start with a UTF-8 byte-order mark

  --help               show this text
  --version            show the version

Imports and exports into one directory take turns. An import is all or
nothing: one that was cut short (killed, a power cut) is undone by the next
run of pronset4-csv, whatever its command.

Exit codes: 0 done, 1 an error (nothing written or changed), 2 a wrong command line.
)";
}

}  // namespace pronset::csv
