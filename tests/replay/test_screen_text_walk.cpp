// A walk over every screen of the tutorial with the runner's `text` command:
// each screen reads its title first and its first body line next, and an
// experiment's readout, once changed, reads the new value and not the old.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "menus/tree.h"
#include "platform/replay/headless.h"
#include "shell/main_menu.h"
#include "tests/replay/replay_run.h"

namespace {

using replay_test::ReadAll;
using replay_test::RunReplay;

const char* const kNotice = "DISABLED  FOR  DEMO";

// One screen the walk reads: the keys that bring it up, how long it takes
// to come up, and the two lines it must open with.
struct Visit {
  std::vector<std::string> keys;
  int settle;
  std::string title;
  std::string first;
};

// A readout line before and after the keys that change it.
struct Change {
  std::vector<std::string> keys;
  std::string before;
  std::string after;
};

// Builds the script: keys with time to settle, and a `text` file for each
// screen read; keeps what each file must hold.
class Walk {
 public:
  void Read(const Visit& v) {
    Keys(v.keys, v.settle);
    visits_.push_back({File(), v});
  }
  void Alter(const Change& c) {
    const std::string before = File();
    Keys(c.keys, 3000);
    changes_.push_back({before, File(), c});
  }
  // Keys that lead on without a screen worth reading.
  void Keys(const std::vector<std::string>& keys, int settle) {
    for (const std::string& k : keys) script_ += "key " + k + "\nwait " + std::to_string(settle) + "\n";
  }
  const std::string& Script() const { return script_; }

  struct ReadAt {
    std::string file;
    Visit visit;
  };
  struct ChangeAt {
    std::string before, after;
    Change change;
  };
  std::vector<ReadAt> visits_;
  std::vector<ChangeAt> changes_;

 private:
  std::string File() {
    const std::string name = "screen" + std::to_string(++files_) + ".txt";
    script_ += "text " + name + "\n";
    return name;
  }
  std::string script_ = "wait 3000\n";
  int files_ = 0;
};

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool Holds(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Every menu and placeholder below `menu`, read from the tree; then back up.
void WalkMenu(Walk& w, const MenuTable& menu, const char* notice, int& placeholders) {
  const int settle = 800;
  for (int k = 1; k <= menu.count; ++k) {
    const ItemTarget target = ResolveItem(menu, k);
    const std::string key = std::to_string(k);
    if (target.kind == ItemTarget::kMenu) {
      w.Read({{key}, settle, target.menu->title, target.menu->items[0].label});
      WalkMenu(w, *target.menu, notice, placeholders);
    } else if (target.kind == ItemTarget::kPlaceholder) {
      w.Read({{key}, settle, target.heading, notice});
      w.Keys({"Escape"}, settle);
      ++placeholders;
    }
  }
  w.Keys({std::to_string(menu.count + 1)}, settle);
}

// The main menu and every menu and placeholder of the edition.
int WalkMenus(Walk& w, const char* title, const char* notice) {
  int placeholders = 0;
  w.Read({{}, 0, title, "A program from"});
  for (int area = 1; area <= 3; ++area) {
    const MenuTable& menu = *FindMenu(MainMenuArea(area));
    w.Read({{std::to_string(area)}, 800, menu.title, menu.items[0].label});
    WalkMenu(w, menu, notice, placeholders);
  }
  return placeholders;
}

// Every lesson page and experiment, then the ordering page.
void WalkTopics(Walk& w) {
  const int menu = 800;
  // Refraction: the page, the experiment, the critical angle pages, the quiz.
  w.Keys({"1", "1"}, menu);
  w.Read({{"3"}, 1500, "Snell's  Law", "Snell's law is a relation between the angles of a ray on the two"});
  w.Read({{"Space"}, 1500, "Snell's  Law Experiment", "\xCE\xB8" "1 =  45  n1 = 1.00"});
  w.Alter({{"B"}, "\xCE\xB8" "1 =  45  n1 = 1.00", "\xCE\xB8" "1 =  46  n1 = 1.00"});
  w.Alter({{"+"}, "\xCE\xB8" "2 =  29  n2 = 1.50", "\xCE\xB8" "2 =  27  n2 = 1.58"});
  w.Read({{"Q"}, 15000, "Total Internal Reflection",
          "Snell's Law is:  n1 sin \xCE\xB8" "1  =  n2  sin \xCE\xB8" "2"});
  w.Read({{"Space"}, 3000, "Total Internal Reflection",
          "CRITICAL ANGLE:  sin (\xCE\xB8" "2 )  =  n1 / n2."});
  w.Read({{"Space"}, 3000, "The index of refraction of quartz is 1.46.",
          "What is the critical angle for quartz in air?"});
  w.Keys({"Escape", "5"}, menu);

  // The concave mirror.
  w.Keys({"3"}, menu);
  // The picture first, its labels read with it.
  w.Read({{"3"}, 3000, "Concave Mirror Experiment",
          "Picture: A concave mirror, focal length 80 and radius 160, with an object arrow 180 in "
          "front of it; two rays from its tip reflect and meet 144 in front of the mirror in a "
          "real, inverted image 0.80 times its size. Labels: Object; Image; C; f."});
  w.Alter({{">"}, "Object distance = 180 Image distance = 144",
           "Object distance =  170 Image distance =  151"});
  w.Keys({"Q"}, menu);

  // Chromatic aberration and curvature of field.
  w.Keys({"8", "5"}, menu);
  w.Read({{"2"}, 3000, "Chromatic  Aberration", "The index of refraction of glass varies with the wavelength of"});
  w.Read({{"Space"}, 3000, "Chromatic  Aberration",
          "A single lens forms images in the various colors at various focal"});
  w.Read({{"Space"}, 3000, "Achromatic  Doublet  Lens", "The dispersions of these two lenses cancel out, making a pair"});
  w.Keys({"Space"}, menu);
  w.Read({{"7"}, 3000, "Curvature  of  Field", "Start with an object that is a plane.  Points away from the axis"});
  w.Keys({"Space", "8", "6"}, menu);

  // Two-slit interference: four pages, the experiment's introduction, the experiment.
  w.Keys({"2", "1"}, menu);
  w.Read({{"2"}, 3000, "Two  Slit  Interference", "Light waves that are in phase pass through two narrow"});
  w.Read({{"Space"}, 3000, "INTERFERENCE  THEORY", "At the bright spots the waves from the two slits are in phase,"});
  w.Read({{"Space"}, 3000, "Two  Slit  Interference", "Bright spots:    m  \xCE\xBB  = d sin \xCE\xB8"});
  w.Read({{"Space"}, 3000, "Two  Slit  Interference", "EXAMPLE:  Given that the slit spacing is d = 0.03 mm and"});
  w.Read({{"Space"}, 3000, "Interference  Experiment", "A light wave comes from the left toward"});
  w.Read({{"Space"}, 6000, "Interference  Experiment",
          "Picture: Waves of wavelength 12 come in phase from the left to two slits 30 apart; on "
          "the screen at the right they make 3 bright bands 163 apart, with dark bands between. "
          "Labels: SCREEN."});
  w.Alter({{"B"}, "Slit Spacing  d =  30", "Slit Spacing  d =  33"});
  w.Alter({{">"}, "Wavelength =  12", "Wavelength =  14"});
  w.Keys({"Q", "5", "5"}, menu);

  // The normal eye: three pages and the experiment.
  w.Keys({"3", "1"}, menu);
  w.Read({{"1"}, 3000, "Normal  Eyes", "The CORNEA at the front of the eye is a curved surface that does"});
  w.Read({{"Space"}, 3000, "Normal  Eyes", "When the muscle around the lens relaxes, the lens is pulled out"});
  w.Read({{"Space"}, 3000, "Normal  Eyes", "The change in the lens is called ACCOMMODATION. It is about"});
  w.Read({{"Space"}, 3000, "EYE  EXPERIMENT", "Most people who wear glasses are nearsighted.  Their correction"});
  w.Alter({{"Y"}, "Data: accommodation= 4.00 diopters", "Data: accommodation= 4.28 diopters"});
  w.Keys({"Q", "4", "3"}, menu);

  // The ordering page.
  w.Read({{"4"}, 3000, "The Lumaris Optics Series", "Each program $39.95, teacher's notes included:"});
  w.Keys({"Space"}, menu);
}

// Each screen the walk read begins with its title and first line.
void ExpectVisits(const Walk& w, const replay_test::ReplayResult& r) {
  for (const auto& [file, visit] : w.visits_) {
    const std::vector<std::string> lines = LinesOf(ReadAll(r.dir / file));
    ASSERT_GE(lines.size(), 2u) << file << ": " << visit.title;
    EXPECT_EQ(lines[0], visit.title) << file;
    EXPECT_EQ(lines[1], visit.first) << file << ": " << visit.title;
  }
}

TEST(ScreenTextWalk, EveryScreenReadsItsTitleAndFirstLineAndReadoutsFollowTheirValues) {
  Walk w;
  // The tree as the demo edition resolves it.
  HeadlessOptions demo;
  demo.demo_edition = true;
  HeadlessStart(demo);
  const int placeholders = WalkMenus(w, "LUMARIS DEMO", kNotice);
  WalkTopics(w);
  const auto r = RunReplay("--edition demo --seed 1 --max-seconds 240", w.Script());
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectVisits(w, r);
  EXPECT_EQ(placeholders, 46);
  EXPECT_GE(w.visits_.size(), 46u + 15u + 20u);

  for (const auto& [before_file, after_file, change] : w.changes_) {
    const std::vector<std::string> before = LinesOf(ReadAll(r.dir / before_file));
    const std::vector<std::string> after = LinesOf(ReadAll(r.dir / after_file));
    EXPECT_TRUE(Holds(before, change.before)) << before_file << ": " << change.before;
    EXPECT_FALSE(Holds(after, change.before)) << after_file << " still holds " << change.before;
    EXPECT_TRUE(Holds(after, change.after)) << after_file << ": " << change.after;
  }
  EXPECT_EQ(w.changes_.size(), 6u);
}

TEST(ScreenTextWalk, TheCompleteEditionReadsItsMenusPlaceholdersAndAboutPage) {
  Walk w;
  HeadlessStart();  // the tree as the complete edition resolves it
  const int placeholders = WalkMenus(w, "LUMARIS", "COMING  SOON");
  w.Read({{"4"}, 800, "About  Lumaris", "Lumaris " LUMARIS_VERSION ", an interactive optics tutorial for students."});
  w.Keys({"Space"}, 800);
  const auto r = RunReplay("--seed 1 --max-seconds 240", w.Script());
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectVisits(w, r);
  EXPECT_EQ(static_cast<int>(w.visits_.size()), 1 + 14 + placeholders + 1);
}

}  // namespace
