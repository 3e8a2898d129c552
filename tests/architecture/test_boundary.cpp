// The program (shell, toolkit, menus, lessons) reaches the machine only
// through the platform's graphics and console headers: no window library,
// no files, no clock. The window library stays inside the desktop front end,
// and the browser's (Emscripten's headers) inside the web front end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The macro has to be supplied by the build. The tests read the source tree from disk as they run,
// so the tree must still be at this path then.
const fs::path kRoot = LUMARIS_SOURCE_DIR;

// Walks each folder with all its subfolders and gathers the .cpp and .h files, in whatever order
// the file system lists them.
std::vector<fs::path> SourcesUnder(const std::vector<std::string>& folders) {
  std::vector<fs::path> files;
  for (const auto& folder : folders) {
    fs::path dir = kRoot / folder;
    // A folder that does not exist adds nothing; the iterator below would throw on it.
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      auto ext = entry.path().extension();
      // A topic's own tests beside it (NAME_test.cpp) are tests, not program code.
      const std::string name = entry.path().filename().string();
      // The suffix has 9 characters: for "lens_test.cpp", 13 long, the comparison starts at index
      // 4. The length test comes first so that size() - 9 cannot wrap round.
      const bool test = name.size() > 9 && name.compare(name.size() - 9, 9, "_test.cpp") == 0;
      if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h") && !test) files.push_back(entry.path());
    }
  }
  return files;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Standard headers that offer no file, clock, thread or terminal access.
const std::set<std::string> kAllowedSystem = {
    "algorithm", "array",    "cassert", "cctype",   "cmath",       "cstdint", "cstdlib",
    "cstring",   "cstddef",  "climits", "limits",   "numeric",     "string",  "string_view",
    "utility",   "vector",   "initializer_list",    "type_traits", "optional", "span",
};

// Serves twice: as the folders to scan and as the prefixes a quoted include may start with. A
// folder added here is both checked and open to the others.
const std::vector<std::string> kProgramFolders = {"shell", "toolkit", "menus", "lessons"};

// The code of a source file without comments and string or character literals.
std::string CodeOnly(const std::string& text) {
  // One pass over the text. Each branch leaves i on the last character it consumed, and the loop's
  // own ++i steps past it.
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
      // The skip above stopped on the newline and the loop will pass over it, so it is put back to
      // keep the lines apart.
      out += '\n';
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      i += 2;
      while (i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/')) ++i;
      ++i;
      // A blank stands in for the comment, or the words on either side of it would run together
      // into one.
      out += ' ';
    } else if (c == '"' || c == '\'') {
      // Only the same kind of quote ends the literal, so a double quote held in a character
      // literal does not open a string.
      char quote = c;
      ++i;
      while (i < text.size() && text[i] != quote) {
        // Steps over the backslash, and the next line over the character it escapes, so an escaped
        // quote does not end the literal.
        if (text[i] == '\\') ++i;
        ++i;
      }
      out += "\"\"";
    } else {
      out += c;
    }
  }
  return out;
}

// The source without comments; string literals stay (an include names its
// header in one).
std::string CodeOnlyKeepingIncludes(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // compare cuts its range at the end of the text, so a lone last slash is simply unequal and
    // needs no bounds test.
    if (text.compare(i, 2, "//") == 0) {
      while (i < text.size() && text[i] != '\n') ++i;
      // Includes anchors its pattern at line starts, so the newline has to survive the comment.
      out += '\n';
    } else if (text.compare(i, 2, "/*") == 0) {
      i += 2;
      while (i + 1 < text.size() && text.compare(i, 2, "*/") != 0) ++i;
      ++i;
      out += ' ';
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

TEST(Boundary, ProgramIncludesOnlyPlatformGraphicsAndConsole) {
  // Group 1 is the opening bracket or quote, which picks the rule to apply; group 2 is the
  // header's name.
  const std::regex include_re(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  const std::set<std::string> allowed_platform = {"platform/graphics.h", "platform/console.h"};
  auto files = SourcesUnder(kProgramFolders);
  // With a wrong root the list would be empty and the loop below would pass without checking a
  // single file.
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    std::ifstream in(file);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      std::smatch m;
      if (!std::regex_search(line, m, include_re)) continue;
      std::string header = m[2];
      std::string where = file.string() + ":" + std::to_string(number) + ": " + header;
      if (m[1] == "<") {
        // The whole name must be in the set: cmath passes, filesystem does not.
        EXPECT_TRUE(kAllowedSystem.count(header)) << where;
      } else if (header.rfind("platform/", 0) == 0) {
        EXPECT_TRUE(allowed_platform.count(header)) << where;
      } else {
        // A quoted header must begin with a program folder and a slash. "toolkit/text.h" passes; a
        // bare "text.h" fails, even for a file in the same folder.
        bool own = false;
        for (const auto& folder : kProgramFolders) own = own || header.rfind(folder + "/", 0) == 0;
        EXPECT_TRUE(own) << where;
      }
    }
  }
}

// The first use of a front-end, file or clock facility in the code, or "".
std::string BannedUse(const std::string& source) {
  // Static, so the pattern is compiled once and not again for each file. The words time, clock,
  // sleep and system count only before an opening parenthesis, which leaves variables of those
  // names alone.
  static const std::regex banned(
      R"(\bSDL_\w+|\bstd::chrono\b|\bfopen\b|\bstd::[io]?fstream\b|\btime\s*\(|\bclock\s*\(|\bsleep\s*\(|\busleep\b|\bgetenv\b|\bsystem\s*\(|\bFrontEnd\b|\bstd::thread\b)");
  std::string code = CodeOnly(source);
  std::smatch m;
  return std::regex_search(code, m, banned) ? m.str() : std::string();
}

// Tries the detector on known input, so that an empty result in the scan of the real sources means
// something. The expected text is the exact match, blanks included, as in "time (".
TEST(Boundary, DetectorSeesCodeButNotCommentsOrText) {
  struct Case {
    const char* source;
    const char* found;
  };
  const Case cases[] = {
      {"void f() { SDL_Delay(5); }", "SDL_Delay"},
      {"auto t = std::chrono::steady_clock::now();", "std::chrono"},
      {"FILE* f = fopen(name, \"r\");", "fopen"},
      {"long t = time (nullptr);", "time ("},
      {"// SDL_Delay would be wrong here\nint x;", ""},
      {"/* std::chrono */ int y;", ""},
      {"TextLine(\"the time (in seconds)\");", ""},
      {"char q = '\"'; SDL_Quit();", "SDL_Quit"},
  };
  for (const auto& c : cases) EXPECT_EQ(BannedUse(c.source), c.found) << c.source;
}

TEST(Boundary, ProgramNamesNoFrontEndFileOrClockFacility) {
  for (const auto& file : SourcesUnder(kProgramFolders)) {
    // On failure the message shows the first banned use in the file, not all of them.
    EXPECT_EQ(BannedUse(ReadFile(file)), "") << file;
  }
}

// Whether `source` includes a header matching `header` (the start of its name).
bool Includes(const std::string& source, const std::string& header) {
  // The name goes into the pattern unescaped and with no closing mark, so "SDL" also matches
  // SDL_image.h, and special characters would act as regex syntax. The multiline flag lets ^ match
  // at every line, not just at the start of the text.
  const std::regex include(R"(^\s*#\s*include\s*[<"])" + header, std::regex::multiline);
  return std::regex_search(CodeOnlyKeepingIncludes(source), include);
}

const std::vector<std::string> kAllFolders = {"shell", "toolkit", "menus", "lessons", "platform", "tools", "tests",
                                              "bench"};

TEST(Boundary, IncludeDetectorSeesIncludesButNotComments) {
  EXPECT_TRUE(Includes("#include <SDL.h>\n", "SDL"));
  // An include on a later line, with blanks around the # and a quoted name, must be found too.
  EXPECT_TRUE(Includes("int x;\n  #  include \"emscripten/html5.h\"\n", "emscripten"));
  EXPECT_FALSE(Includes("// #include <emscripten.h>\n", "emscripten"));
  EXPECT_FALSE(Includes("/* #include <SDL.h> */\n", "SDL"));
  EXPECT_FALSE(Includes("#include <cstdint>  // not SDL\n", "SDL"));
}

TEST(Boundary, WindowLibraryStaysInTheDesktopFrontEnd) {
  for (const auto& file : SourcesUnder(kAllFolders)) {
    // The slashes on both sides make this match a whole folder in the path, not a part of a longer
    // name.
    if (file.string().find("/platform/desktop/") != std::string::npos) continue;
    if (file.string().find("/tests/desktop/") != std::string::npos) continue;
    if (file.string().find("/tests/architecture/") != std::string::npos) continue;
    EXPECT_FALSE(Includes(ReadFile(file), "SDL")) << file;
  }
}

// Here tests/desktop gets no exemption, unlike in the test above; only the web front end and this
// folder are passed over.
TEST(Boundary, BrowserHeadersStayInTheWebFrontEnd) {
  for (const auto& file : SourcesUnder(kAllFolders)) {
    if (file.string().find("/platform/web/") != std::string::npos) continue;
    if (file.string().find("/tests/architecture/") != std::string::npos) continue;
    EXPECT_FALSE(Includes(ReadFile(file), "emscripten")) << file;
  }
}
