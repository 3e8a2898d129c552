// lumaris: the tutorial in a desktop window.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/desktop/desktop.h"
#include "platform/desktop/options.h"
#include "platform/desktop/screenshot.h"
#include "platform/desktop/session.h"
#include "platform/desktop/video.h"
#include "platform/frontend.h"

// Under LeakSanitizer: the window library opens a D-Bus connection whose
// memory the D-Bus library keeps to the end of the process by design; that
// is not a leak of ours. (Ignored by builds without the sanitizer.)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace {

// Reads the command line and gets recording or playback ready, all before
// any window opens. Returns -1 to go on, else the exit code to end with.
int Prepare(int argc, char** argv) {
  DesktopOptions options;
  std::string error;
  if (!ParseDesktopArgs(std::vector<std::string>(argv + (argc > 0), argv + argc), &options, &error)) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), kDesktopUsage);
    return 2;
  }
  if (options.help) {
    std::fputs(kDesktopHelp, stdout);
    return 0;
  }
  if (options.version) {
    std::fputs("lumaris " LUMARIS_VERSION "\n", stdout);
    return 0;
  }
  VideoSetWindowOptions(options.scale, options.fullscreen);
  DesktopSetEdition(options.demo_edition);
  DesktopSetStartTopic(options.start_topic);
  if (!options.play.empty()) {
    PlayHeader header;
    if (!PlayLoad(options.play, &header, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
    // The seed and edition of the recording, so that the quiz shuffles its
    // answers and the screens come as then (--edition wins).
    if (header.has_seed) DesktopSetSeed(header.seed);
    if (header.has_edition && !options.has_edition) DesktopSetEdition(header.demo_edition);
    if (!header.start_topic.empty() && options.start_topic.empty()) DesktopSetStartTopic(header.start_topic);
  }
  TitleSetBase(SessionTitle());
  if (!options.record.empty() &&
      !RecordOpen(options.record, DesktopSeed(), options.demo_edition, options.start_topic, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  // A recording into a pipe whose reader goes away fails its writes (and
  // says so); it must not end the tutorial.
  std::signal(SIGPIPE, SIG_IGN);
  if (int code = Prepare(argc, argv); code >= 0) return code;
  SDL_SetMainReady();
  UseFrontEnd(&DesktopFrontEnd());
  int code = 0;
  bool stopped = false;
  try {
    code = RunLumaris();
  } catch (const FrontEndStop&) {
    // The window was closed: the tutorial ends where it stands.
    stopped = true;
    code = 0;
  }
  RecordFinish(VideoStarted(), !stopped, code);
  DesktopShutdown(!stopped);
  return code;
}
