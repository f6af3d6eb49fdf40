/*
 * Tests when a sound cue is played. The fixture points VANDRETH_SOUND_PLAYER at a shell script
 * that appends the base name of the file it is given to played.txt, so every play shows up as a
 * line there. TearDown puts the variable back as it found it. SoundCue respects the Sound option,
 * each file's size limit, whether the file exists and whether it is hidden. PlaySoundCue ignores
 * the option. The script runs on its own, so Played polls the record, and PlayedBesidesMarker
 * plays a cue that is sure to sound before reading what else arrived.
 */
#include "app/window/sound_cue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/window/main_window.h"
#include "app/window/options_window.h"
#include "platform/files/attributes.h"
#include "tests/support/forms_fixture.h"

namespace vd {
namespace {

namespace fs = std::filesystem;

// A player that writes the file it was given into a record, so the test sees what was played.
class SoundCueTest : public vb::test::FormsTest {
protected:
  void SetUp() override {
    record = folders.Root() / "played.txt";
    // Single quotes around the record path keep the script working when the path holds spaces.
    player = folders.Write("player.sh", "#!/bin/sh\necho \"$(basename \"$1\")\" >> '" + record.string() + "'\n");
    // Sets exactly owner read, write and execute, so the script can be run.
    fs::permissions(player, fs::perms::owner_all);
    // The earlier value is kept so TearDown can restore it, or unset the variable when there was
    // none.
    const char* old = std::getenv("VANDRETH_SOUND_PLAYER");
    if (old) oldPlayer = old;
    setenv("VANDRETH_SOUND_PLAYER", player.c_str(), 1);
    SetSounds(true);
  }
  void TearDown() override {
    if (oldPlayer) setenv("VANDRETH_SOUND_PLAYER", oldPlayer->c_str(), 1);
    else unsetenv("VANDRETH_SOUND_PLAYER");
    FormsTest::TearDown();
  }
  void SetSounds(bool on) { w.options().Box(OptionBox::Sound).SetValue(on ? 1 : 0); }
  void WriteSound(const std::string& name, std::size_t bytes) {
    // The file is filled with exactly `bytes` bytes, so a size limit is hit to the byte.
    folders.Write(fs::path("program") / name, std::string(bytes, 'R'));
  }
  std::string Record() const {
    std::ifstream in(record);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Waits until the record holds the line; false after a few seconds.
  bool Played(std::string_view file) {
    // 500 polls 10 ms apart give about five seconds.
    for (int i = 0; i < 500; ++i) {
      // The trailing newline makes the name match only where a line ends.
      if (Record().find(std::string(file) + "\n") != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  // What was played besides a marker that is sure to sound. The players run on their own, so once the marker has
  // sounded the others are given a moment more.
  std::string PlayedBesidesMarker() {
    // VD3.wav is the file behind PicksReadSound. It is small enough to play.
    WriteSound("VD3.wav", 100);
    PlaySoundCue(PicksReadSound);
    EXPECT_TRUE(Played(PicksReadSound));
    // Other players started earlier may finish after the marker's, so they get 200 ms more.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::string s = Record();
    // Removes the marker's line; 8 is the length of "VD3.wav\n".
    s.erase(s.find("VD3.wav\n"), 8);
    return s;
  }
  FrmVandreth w;
  fs::path record;
  fs::path player;
  std::optional<std::string> oldPlayer;
};

TEST_F(SoundCueTest, PlaysACueUpToItsLargestSize) {
  struct Case {
    std::string_view File;
    std::size_t Largest;
  };
  // Each file is written at exactly its limit, e.g. 2600 bytes for WinnerSound, and must still
  // play.
  for (Case c : {Case{WinnerSound, 2600}, Case{GroupScrollSound, 17000}, Case{StepScrollSound, 9000}}) {
    SCOPED_TRACE(std::string(c.File));
    // The record starts empty for each case.
    fs::remove(record);
    WriteSound(std::string(c.File), c.Largest);
    SoundCue(w, c.File);
    EXPECT_TRUE(Played(c.File));
  }
  // The picks-read cue shares WinnerSound's 2600-byte limit.
  EXPECT_EQ(LargestSoundSize(PicksReadSound), 2600);
}

TEST_F(SoundCueTest, OneByteOverTheLimitPlaysNothing) {
  // VD.wav and VD1.wav, the Winner and GroupScroll files, are each one byte over their limits of
  // 2600 and 17000.
  WriteSound("VD.wav", 2601);
  WriteSound("VD1.wav", 17001);
  SoundCue(w, WinnerSound);
  SoundCue(w, GroupScrollSound);
  EXPECT_EQ(PlayedBesidesMarker(), "");
}

TEST_F(SoundCueTest, NothingPlaysWithTheOptionOffOrTheFileMissingOrHidden) {
  // Three refusals in turn: the option off with VD2.wav present, VD1.wav never written, and VD.wav
  // present but hidden.
  WriteSound("VD2.wav", 100);
  SetSounds(false);
  SoundCue(w, StepScrollSound);
  SetSounds(true);
  SoundCue(w, GroupScrollSound);  // missing
  WriteSound("VD.wav", 100);
  vb::SetAttr((folders.Program() / "VD.wav").string(), vb::vbHidden);
  SoundCue(w, WinnerSound);
  EXPECT_EQ(PlayedBesidesMarker(), "");
}

TEST_F(SoundCueTest, ThePageTurnPlaysWhateverTheOptionSays) {
  WriteSound("VD2.wav", 100);
  SetSounds(false);
  // The option is off, yet this plays.
  PlaySoundCue(StepScrollSound);
  EXPECT_TRUE(Played(StepScrollSound));
}

TEST_F(SoundCueTest, TheCarriedSoundsFitTheirLimits) {
  for (std::string_view f : {WinnerSound, GroupScrollSound, StepScrollSound, PicksReadSound}) {
    // Every sound the program carries must have a limit (the dereference) and fit within it.
    const fs::path carried = fs::path(VANDRETH_RESOURCES_DIR) / std::string(f);
    ASSERT_TRUE(fs::exists(carried)) << carried;
    EXPECT_LE(static_cast<std::int64_t>(fs::file_size(carried)), *LargestSoundSize(f)) << f;
  }
}

}  // namespace
}  // namespace vd
