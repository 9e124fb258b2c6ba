#pragma once
// The state of the label program: every program-wide record in one object,
// with the host it runs on. No globals, so tests can run programs side by side.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "host/host.h"
#include "model/directory.h"
#include "model/label.h"
#include "model/print_options.h"

namespace pronset {

// Values read from "SETUP.DAT" once at start-up.
struct SettingsRecord {
  std::string PortName;  // at most 5 characters
  bool RelistAfterLoad = false;
  std::int16_t DefaultFontNumber = 0;
  std::string DefaultWidthWord;  // at most 12 characters
};

struct MouseStateRecord {
  std::uint16_t X = 0;
  std::uint16_t Y = 0;
  bool LeftDown = false;
  bool RightDown = false;
  bool MiddleDown = false;
  bool AnyDown = false;
};

struct ScreenWindow {
  std::uint8_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  std::uint8_t VideoMode = 0;
};

struct WindowTable {
  ScreenWindow FullScreen, LabelWindow, LabelShadow, SettingsWindow, SettingsShadow, ListWindow, ListShadow, HelpWindow,
      TitlePanel, TitleShadow, MessageLine, ScreenTitleBox;
};

struct ColourPairEntry {
  int Foreground;
  int Background;
};

// The names the list window shows on one page: two columns of fifteen.
inline constexpr int kNamesPerPage = 30;

class Program;

// Which bound of a range print a picked name becomes.
enum class RangeBound { First, Last };

// The screens a click starts beyond giving a key: a listed name picked,
// and the information screen. The program's flow hands them in, so the
// click map, below those screens, needs none of them.
struct ClickActions {
  void (*PickLoad)(Program&, int entry) = nullptr;
  void (*PickErase)(Program&, int entry) = nullptr;
  void (*PickRange)(Program&, int entry, RangeBound bound) = nullptr;
  void (*ShowInfoScreen)(Program&) = nullptr;
};

// What one dialogue hands to the next step of it, and nothing else reads.
struct DialogueRecord {
  // The entry a click named in the list window: written by HotSpotKey,
  // read by the picks.
  int PickIndex = 0;
  // The delete prompt's name or a range bound came from a click: written by
  // PickErase and PickRange, cleared and read by the delete and range prompts.
  bool PickedFromList = false;
  // The name of the next new label, one blank for "NEW.LAB": written by the
  // retrieval screen and the filing menu's N, read by StartNewLabel.
  std::string PendingNewName = " ";
  // The label line a click chose at the redefine menu's edit prompt:
  // written by HotSpotKey, read by the single-line edit.
  int EditLineNumber = 0;
  // The name to delete: typed at the delete prompt or written by PickErase,
  // read by the delete prompt.
  std::string EraseName;
  // The bounds of a range print: typed at its prompts or written by
  // PickRange, read by PrintLabelRange.
  std::string RangeFirst;
  std::string RangeLast;
};

class Program {
 public:
  explicit Program(host::Host& h) : host(h) {}

  host::Host& host;

  SettingsRecord Settings;
  bool HelpFilePresent = false;
  std::string HelpFile;

  CurrentLabelRecord CurrentLabel;
  PrintOptionsRecord PrintOptions;
  LabelDirectoryRecord LabelDirectory;

  ClickActions Clicks;

  bool MousePresent = true;
  MouseStateRecord MouseState;
  std::uint8_t CommandKey = 0;

  WindowTable Windows;

  // Listing state.
  int ListPage = 0;
  int ListPageCount = 0;
  bool ListComplete = false;

  // The label file channel: opened where a label is found (the retrieval
  // screen, a pick), read and closed by LoadLabel.
  std::unique_ptr<host::TextFile> LabelFile;

  DialogueRecord Dialogue;
};

}  // namespace pronset
