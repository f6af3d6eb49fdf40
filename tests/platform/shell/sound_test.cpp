// Sounds: handed to the player without waiting for it, and silent whatever goes wrong.
#include <cstdlib>

#include "platform/shell/sound.h"
#include "tests/platform/shell/shell_fixture.h"

namespace vb {
namespace {

class SoundTest : public test::ShellTest {
protected:
  void TearDown() override { ::unsetenv("VANDRETH_SOUND_PLAYER"); }
  void UsePlayer(const std::string& body) {
    ::setenv("VANDRETH_SOUND_PLAYER", Script("player.sh", "d=$(dirname \"$0\")\n" + body).c_str(), 1);
  }
  std::string Wav(const std::string& name) {
    std::ofstream(dir / name) << "RIFF";
    return dir / name;
  }
};

TEST_F(SoundTest, ThePlayerGetsTheFileAndIsNotAwaited) {
  // The player waits for "go", which the test makes only after PlaySoundAsync has returned.
  UsePlayer("echo \"$1\" > \"$d/played\"\nwhile [ ! -e \"$d/go\" ]; do sleep 0.01; done\ntouch \"$d/done\"");
  std::string wav = Wav("VD.wav");
  PlaySoundAsync(wav);
  std::ofstream(dir / "go") << "";
  ASSERT_TRUE(Eventually([&] { return Exists("done"); }));
  EXPECT_EQ(Read("played"), wav + "\n");
}

TEST_F(SoundTest, FailuresAreSilent) {
  UsePlayer("touch \"$d/played\"");
  PlaySoundAsync(dir / "VD1.wav");  // no such file
  PlaySoundAsync(dir.path().string());  // a folder
  PlaySoundAsync("");
  ::setenv("VANDRETH_SOUND_PLAYER", (dir / "no-player").c_str(), 1);
  PlaySoundAsync(Wav("VD2.wav"));
  ::unsetenv("VANDRETH_SOUND_PLAYER");
  PlaySoundAsync(Wav("VD3.wav"));  // the system's own player, or none: nothing is raised either way
  EXPECT_FALSE(Exists("played"));
}

}  // namespace
}  // namespace vb
