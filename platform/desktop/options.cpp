// The desktop program's command line: window options, recording and playback.
#include "platform/desktop/options.h"

#include "platform/shared/script.h"

// Turns the command-line words into a DesktopOptions and holds the two texts printed for the user.
// One pass over the arguments sorts each into a flag or an option with a value, fetches the value,
// checks it and stores it; the first mistake ends the pass with one line in `error`. Nothing is
// opened or shown here: Prepare in main.cpp prints the texts and acts on the result.
const char* const kDesktopUsage =
    "usage: lumaris [--edition complete|demo] [--topic ID] [--fullscreen] [--scale N]\n"
    "               [--record FILE | --play FILE]\n"
    "       lumaris --help | --version\n";

// The usage lines and the upper scale of 16 are written out again here, so a change to
// kDesktopUsage or kMaxScale has to be made in this text too.
const char* const kDesktopHelp =
    "usage: lumaris [--edition complete|demo] [--topic ID] [--fullscreen] [--scale N]\n"
    "               [--record FILE | --play FILE]\n"
    "       lumaris --help | --version\n"
    "\n"
    "An interactive optics tutorial in a window.\n"
    "\n"
    "  --edition E     complete (the default): every topic; demo: the first\n"
    "                  published edition, most topics shown as placeholders\n"
    "  --topic ID      start in one topic, as if chosen from its menu (for\n"
    "                  example ray/basic/refraction)\n"
    "  --fullscreen    start in full screen (Alt+Enter switches)\n"
    "  --scale N       show each screen pixel as N x N window pixels (1 to 16),\n"
    "                  at most the largest scale that fits the desktop, and\n"
    "                  whole-number scales only; without it the screen fills\n"
    "                  the window at any size (F11 switches)\n"
    "  --record FILE   write the session to FILE as a replay script\n"
    "  --play FILE     play a replay script in the window; hold Escape for a\n"
    "                  second to stop it\n"
    "  --help          show this help and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "F12 saves the screen as lumaris-NNNN.png in the pictures folder.\n"
    "lumaris-replay FILE runs a recorded session without a window.\n";

namespace {

// A whole number from 1 to kMaxScale, plain decimal digits.
bool ParseScale(const std::string& text, int* scale) {
  // Two digits at most keep the sum below 100, so it cannot overflow; "08" passes as 8 but "008"
  // is refused.
  if (text.empty() || text.size() > 2) return false;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  // Zero is refused because in DesktopOptions it stands for no --scale given.
  if (value < 1 || value > kMaxScale) return false;
  *scale = value;
  return true;
}

}  // namespace

// Fields are set as the arguments are read and never reset, so the caller passes a fresh struct
// and ignores it after a false return. A repeated option keeps its last value.
bool ParseDesktopArgs(const std::vector<std::string>& args, DesktopOptions* o, std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.empty() || arg[0] != '-' || arg == "-") {
      *error = "lumaris: unexpected argument '" + Printable(arg) + "'";
      return false;
    }
    std::string name, value;
    const bool inline_value = SplitOption(arg, &name, &value);
    const bool takes_value =
        name == "--scale" || name == "--record" || name == "--play" || name == "--edition" ||
        name == "--topic";
    const bool flag = name == "--help" || name == "--version" || name == "--fullscreen";
    if (!takes_value && !flag) {
      *error = "lumaris: unknown option '" + Printable(name) + "'";
      return false;
    }
    if (flag && inline_value) {
      *error = "lumaris: " + name + " takes no value";
      return false;
    }
    if (takes_value && !inline_value) {
      if (i + 1 >= args.size()) {
        *error = "lumaris: " + name + " needs a value";
        return false;
      }
      // The next argument is taken whatever it looks like, and stepping `i` keeps the loop from
      // reading it again: in "--scale 3 --help" the pass goes on at --help.
      value = args[++i];
    }
    if (name == "--help") {
      // Reading goes on, so a wrong argument after --help is still an error.
      o->help = true;
    } else if (name == "--version") {
      o->version = true;
    } else if (name == "--fullscreen") {
      o->fullscreen = true;
    } else if (name == "--edition") {
      if (value != "complete" && value != "demo") {
        *error = "lumaris: --edition: complete or demo, not '" + Printable(value) + "'";
        return false;
      }
      o->demo_edition = value == "demo";
      // Lets Prepare tell a chosen "complete" from the default, which a recording's own edition
      // may replace.
      o->has_edition = true;
    } else if (name == "--topic") {
      if (!TopicIdWord(value)) {
        *error = "lumaris: --topic: a topic's id (letters, digits, _, - and /), not '" + Printable(value) + "'";
        return false;
      }
      o->start_topic = value;
    } else if (name == "--scale") {
      if (!ParseScale(value, &o->scale)) {
        *error = "lumaris: --scale: a whole number from 1 to " + std::to_string(kMaxScale) + ", not '" +
                 Printable(value) + "'";
        return false;
      }
    } else {
      // An empty name would read as the option not being given.
      if (value.empty()) {
        *error = "lumaris: " + name + ": a file name, not ''";
        return false;
      }
      (name == "--record" ? o->record : o->play) = value;
    }
  }
  // Checked after the loop, so the order of the two does not matter.
  if (!o->record.empty() && !o->play.empty()) {
    *error = "lumaris: --record and --play cannot be used together";
    return false;
  }
  return true;
}
