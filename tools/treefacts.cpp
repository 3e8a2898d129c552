// lumaris_treefacts: what the menu tree holds, for the documents that the
// build installs (the man page, the AppStream metainfo), so that none of
// them counts topics or names experiments by hand.
//
//   lumaris_treefacts
//       prints the facts, one a line: "topics N", "written N", "unwritten N",
//       "experiments N", "demo N", then "experiment LABEL" for each experiment
//   lumaris_treefacts man|xml TEMPLATE OUTPUT [NAME=VALUE ...]
//       copies TEMPLATE to OUTPUT with its placeholders filled in
//
// It links the whole program, so it reads the very tree the program runs,
// every menu and topic registered, in the complete edition (the demo count
// excepted). The facts, as the about page counts them:
//   @LUMARIS_TOPICS@       every menu item that leads to no menu
//   @LUMARIS_WRITTEN@      those whose topic is written
//   @LUMARIS_UNWRITTEN@    those still to be written ("COMING  SOON")
//   @LUMARIS_COVERAGE@     "all N topics", or "W of the N topics" while some are unwritten
//   @LUMARIS_UNWRITTEN_NOTE@  nothing, or while some are unwritten a clause on them
//       that ends the sentence it follows ("; the other U ... COMING SOON")
//   @LUMARIS_EXPERIMENTS@  written topics with an interactive experiment
//   @LUMARIS_DEMO@         topics written in the demo edition
//   @LUMARIS_EXPERIMENT_LIST@  the experiments by their menu labels ("Refraction"),
//       in the order the menus show them: on a line of its own, one list
//       item for each, in the format's own markup (`.IP \(bu 2` lines for a
//       man page; <li> elements for XML, at the placeholder's indentation)
// and @NAME@ for each NAME=VALUE given. Any other @WORD@ in the template is
// refused, so that a misspelt placeholder cannot reach an installed file.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "menus/tree.h"
#include "platform/frontend.h"
#include "shell/main_menu.h"

namespace {

struct Experiment {
  std::vector<int> place;  // main menu digit, then the item number in each menu down to it
  std::string label;
};

struct Facts {
  int topics = 0;
  int written = 0;
  int experiments = 0;
  int demo = 0;
  std::vector<Experiment> list;
};

// "3. Concave Mirror Experiment" -> "Concave Mirror Experiment": the item
// number goes, and runs of blanks (the menus space some labels out) become one.
std::string PlainLabel(const char* label) {
  std::string s(label);
  size_t i = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  if (i > 0 && s.compare(i, 1, ".") == 0) s.erase(0, i + 1);
  std::string out;
  for (char c : s) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Where the main menu and the menus below put a topic, for the list's order.
std::vector<int> PlaceOf(const std::string& topic_id) {
  std::vector<int> place;
  const std::vector<PathStep> path = PathTo(topic_id);
  if (path.empty()) return place;
  const std::string top = path.front().menu->id;
  for (int k = 1; k <= 3; ++k) {
    if (top == MainMenuArea(k)) place.push_back(k);
  }
  for (const PathStep& step : path) place.push_back(step.item);
  return place;
}

// Reads the tree in the edition that the front end in use names.
void CountEdition(bool demo, Facts* facts) {
  FrontEnd front_end;
  front_end.demo_edition = demo;
  UseFrontEnd(&front_end);
  for (const MenuTable* menu : AllMenus()) {
    for (int k = 1; k <= menu->count; ++k) {
      const ItemTarget target = ResolveItem(*menu, k);
      if (target.kind == ItemTarget::kMenu) continue;
      if (demo) {
        if (target.kind == ItemTarget::kTopic) ++facts->demo;
        continue;
      }
      ++facts->topics;
      if (target.kind != ItemTarget::kTopic) continue;
      ++facts->written;
      if (!target.topic->experiment) continue;
      ++facts->experiments;
      facts->list.push_back({PlaceOf(target.id), PlainLabel(menu->items[k - 1].label)});
    }
  }
}

Facts ReadTree() {
  Facts facts;
  CountEdition(false, &facts);
  CountEdition(true, &facts);
  UseFrontEnd(nullptr);
  std::stable_sort(facts.list.begin(), facts.list.end(),
                   [](const Experiment& a, const Experiment& b) { return a.place < b.place; });
  return facts;
}

std::string ManText(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else {
      out += c;
    }
  }
  // A line that starts with a dot or an apostrophe would be a request.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

std::string XmlText(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else {
      out += c;
    }
  }
  return out;
}

// The experiments as list items, each line begun with `indent`.
std::string RenderList(const Facts& facts, const std::string& format, const std::string& indent) {
  std::string out;
  for (const Experiment& e : facts.list) {
    if (format == "man") {
      // A man page's requests start their lines: no indentation.
      out += ".IP \\(bu 2\n" + ManText(e.label) + "\n";
    } else {
      out += indent + "<li>" + XmlText(e.label) + "</li>\n";
    }
  }
  return out;
}

// Fills the template; false, with a message, at a placeholder it does not know.
bool Fill(const std::string& text, const std::string& format, const Facts& facts,
          const std::map<std::string, std::string>& values, std::string* out, std::string* error) {
  const std::string list_name = "LUMARIS_EXPERIMENT_LIST";
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const size_t first = line.find_first_not_of(" \t");
    if (first != std::string::npos && line.compare(first, std::string::npos, "@" + list_name + "@") == 0) {
      *out += RenderList(facts, format, line.substr(0, first));
      continue;
    }
    std::string filled;
    size_t at = 0;
    while (at < line.size()) {
      const size_t open = line.find('@', at);
      const size_t close = open == std::string::npos ? open : line.find('@', open + 1);
      if (close == std::string::npos) {
        filled += line.substr(at);
        break;
      }
      const std::string name = line.substr(open + 1, close - open - 1);
      bool word = !name.empty();
      for (char c : name) {
        word = word && (std::isupper(static_cast<unsigned char>(c)) ||
                        std::isdigit(static_cast<unsigned char>(c)) || c == '_');
      }
      if (!word) {
        // Not a placeholder (an address, a lone @): keep the first @ and look on.
        filled += line.substr(at, open + 1 - at);
        at = open + 1;
        continue;
      }
      const auto value = values.find(name);
      if (value == values.end()) {
        *error = std::to_string(number) + ": " +
                 (name == list_name ? "@" + name + "@ must stand on a line of its own"
                                    : "unknown placeholder @" + name + "@");
        return false;
      }
      filled += line.substr(at, open - at) + value->second;
      at = close + 1;
    }
    *out += filled + "\n";
  }
  return true;
}

int Usage() {
  std::fprintf(stderr,
               "usage: lumaris_treefacts\n"
               "       lumaris_treefacts man|xml TEMPLATE OUTPUT [NAME=VALUE ...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const Facts facts = ReadTree();
  if (argc == 1) {
    std::printf("topics %d\nwritten %d\nunwritten %d\nexperiments %d\ndemo %d\n", facts.topics,
                facts.written, facts.topics - facts.written, facts.experiments, facts.demo);
    for (const Experiment& e : facts.list) std::printf("experiment %s\n", e.label.c_str());
    return 0;
  }
  if (argc < 4) return Usage();
  const std::string format = argv[1];
  if (format != "man" && format != "xml") return Usage();

  std::map<std::string, std::string> values = {
      {"LUMARIS_TOPICS", std::to_string(facts.topics)},
      {"LUMARIS_WRITTEN", std::to_string(facts.written)},
      {"LUMARIS_UNWRITTEN", std::to_string(facts.topics - facts.written)},
      {"LUMARIS_EXPERIMENTS", std::to_string(facts.experiments)},
      {"LUMARIS_DEMO", std::to_string(facts.demo)},
  };
  const int unwritten = facts.topics - facts.written;
  values["LUMARIS_COVERAGE"] = unwritten == 0 ? "all " + std::to_string(facts.topics) + " topics"
                                              : std::to_string(facts.written) + " of the " +
                                                    std::to_string(facts.topics) + " topics";
  values["LUMARIS_UNWRITTEN_NOTE"] =
      unwritten == 0 ? ""
                     : "; the other " + std::to_string(unwritten) +
                           (format == "man" ? ", not yet written, show COMING SOON" : " say they are coming soon");
  for (int i = 4; i < argc; ++i) {
    const std::string arg = argv[i];
    const size_t eq = arg.find('=');
    if (eq == std::string::npos || eq == 0) return Usage();
    if (!values.emplace(arg.substr(0, eq), arg.substr(eq + 1)).second) {
      std::fprintf(stderr, "lumaris_treefacts: %s is given twice or is the tree's own\n",
                   arg.substr(0, eq).c_str());
      return 2;
    }
  }

  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read\n", argv[2]);
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string out, error;
  if (!Fill(text.str(), format, facts, values, &out, &error)) {
    std::fprintf(stderr, "%s:%s\n", argv[2], error.c_str());
    return 1;
  }
  // Written whole under a temporary name, then renamed: a failed run leaves no half file.
  const std::string part = std::string(argv[3]) + ".part";
  {
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    file << out;
    file.close();
    if (!file) {
      std::remove(part.c_str());
      std::fprintf(stderr, "%s: cannot write\n", argv[3]);
      return 1;
    }
  }
  if (std::rename(part.c_str(), argv[3]) != 0) {
    std::remove(part.c_str());
    std::fprintf(stderr, "%s: cannot write\n", argv[3]);
    return 1;
  }
  return 0;
}
