#pragma once
// A test body run under LC_ALL=de_DE.UTF-8, whose decimal separator is a comma, as a user's desktop may start the
// program. Where the system has no such locale it is built with localedef into a temporary folder (LOCPATH).

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

namespace vb::test {

namespace german_locale {

inline constexpr const char* Name = "de_DE.UTF-8";

// The folder the locale is built into, removed when the test program ends.
struct BuiltFolder {
  std::filesystem::path path;
  ~BuiltFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

inline bool RunLocaledef(const std::filesystem::path& into) {
  std::string output = (into / Name).string();
  char* argv[] = {const_cast<char*>("localedef"), const_cast<char*>("-i"), const_cast<char*>("de_DE"),
                  const_cast<char*>("-f"), const_cast<char*>("UTF-8"), output.data(), nullptr};
  pid_t pid = 0;
  if (::posix_spawnp(&pid, "localedef", nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return true;  // localedef warns (and exits non-zero) about sources it still compiles
}

// True when LC_ALL is now the German locale with its decimal comma.
inline bool Switch() {
  static BuiltFolder built;
  if (!std::setlocale(LC_ALL, Name) && built.path.empty()) {
    built.path = std::filesystem::temp_directory_path() / ("vandreth-locale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(built.path);
    if (RunLocaledef(built.path)) ::setenv("LOCPATH", built.path.c_str(), 1);
  }
  if (!std::setlocale(LC_ALL, Name)) return false;
  return std::string(std::localeconv()->decimal_point) == ",";
}

}  // namespace german_locale

// Base: the fixture the test needs besides the locale.
template <class Base = ::testing::Test>
class UnderGermanLocale : public Base {
protected:
  void SetUp() override {
    Base::SetUp();
    saved_ = std::setlocale(LC_ALL, nullptr);
    if (!german_locale::Switch())
      GTEST_SKIP() << "the locale " << german_locale::Name << " is missing and localedef could not build it "
                   << "(the package 'locales' provides its sources)";
  }
  void TearDown() override {
    std::setlocale(LC_ALL, saved_.c_str());
    Base::TearDown();
  }

private:
  std::string saved_;
};

}  // namespace vb::test
