#pragma once
// Every setting the program keeps in the per-user settings, named once with its section, key, valid texts and
// default, and the reading and writing of them.

#include <array>
#include <string>
#include <string_view>

namespace vd {

// The options, the season and week last shown, where users are sent for more, the sibling programs, and the
// files' passwords.
enum class Setting {
  Last,
  Week,
  Loop,
  Tie,
  Level,
  Auto,
  Show,
  Prompt,
  Sound,
  Position,
  Save,
  Open,
  SavePosition,
  Macro,
  LWT,
  TBE,
  ATC,
  ATCN,
  PositionNo,
  Alias,
  WebAddress,
  SupportAddress,
  InfoAddress,
  ViewerProgram,
  PlayerSheetProgram,
  SeasonPassword,
  SchedulePassword,
  ViewerPassword,
  SheetProtectionSeed,
};

// "File" is kept for each installation folder; "Files" (the passwords) is shared by every installation, so that
// files made by one open in another.
enum class SettingSection { File, Files };

inline constexpr std::string_view SettingsSection = "File";
inline constexpr std::string_view SharedAppName = "Brelmox\\Vandreth";

// The texts start-up takes for an option, compared ignoring case.
bool ZeroOrOne(std::string_view stored);
bool TrueOrFalse(std::string_view stored);
bool FolderLevel(std::string_view stored);
bool PlayerOrderNumber(std::string_view stored);
// The entry box holds two characters: whole numbers from 6 to 12.
bool ColumnCount(std::string_view stored);

struct SettingEntry {
  Setting Name;
  SettingSection Section;
  std::string_view Key;
  bool (*Valid)(std::string_view stored);  // nullptr: any text, read as stored
  std::string_view Default;
  bool DefaultInHome = false;  // the default is a path under the home folder
};

// In the order of Setting: Settings[i] is the setting numbered i.
inline constexpr std::array<SettingEntry, 29> Settings = {{
    {Setting::Last, SettingSection::File, "Last", nullptr, ""},
    {Setting::Week, SettingSection::File, "Week", nullptr, ""},
    {Setting::Loop, SettingSection::File, "Loop", TrueOrFalse, "False"},
    {Setting::Tie, SettingSection::File, "Tie", ZeroOrOne, "0"},
    {Setting::Level, SettingSection::File, "Level", FolderLevel, "2"},
    {Setting::Auto, SettingSection::File, "Auto", ZeroOrOne, "0"},
    {Setting::Show, SettingSection::File, "Show", ZeroOrOne, "0"},
    {Setting::Prompt, SettingSection::File, "Prompt", ZeroOrOne, "1"},
    {Setting::Sound, SettingSection::File, "Sound", ZeroOrOne, "1"},
    {Setting::Position, SettingSection::File, "Position", ZeroOrOne, "1"},
    {Setting::Save, SettingSection::File, "Save", ZeroOrOne, "0"},
    {Setting::Open, SettingSection::File, "Open", ZeroOrOne, "0"},
    {Setting::SavePosition, SettingSection::File, "SavePosition", ZeroOrOne, "1"},
    {Setting::Macro, SettingSection::File, "Macro", ZeroOrOne, "1"},
    {Setting::LWT, SettingSection::File, "LWT", ZeroOrOne, "1"},
    {Setting::TBE, SettingSection::File, "TBE", ZeroOrOne, "0"},
    {Setting::ATC, SettingSection::File, "ATC", ZeroOrOne, "0"},
    {Setting::ATCN, SettingSection::File, "ATCN", ColumnCount, "9"},
    {Setting::PositionNo, SettingSection::File, "PositionNo", PlayerOrderNumber, "0"},
    {Setting::Alias, SettingSection::File, "Alias", ZeroOrOne, "1"},
    // A distributor may name its own; the web address must be an absolute http or https address for the Help
    // menu to open it.
    {Setting::WebAddress, SettingSection::File, "WebAddress", nullptr, "https://www.vandreth.example"},
    {Setting::SupportAddress, SettingSection::File, "SupportAddress", nullptr, "support@vandreth.example"},
    {Setting::InfoAddress, SettingSection::File, "InfoAddress", nullptr, "info@vandreth.example"},
    {Setting::ViewerProgram, SettingSection::File, "ViewerProgram", nullptr, "Vandreth Viewer/Vandreth Viewer.exe",
     true},
    {Setting::PlayerSheetProgram, SettingSection::File, "PlayerSheetProgram", nullptr,
     "Vandreth Player Sheet/Vandreth Player Sheet.exe", true},
    {Setting::SeasonPassword, SettingSection::Files, "SeasonPassword", nullptr, "Vd7Season#Pw1"},
    {Setting::SchedulePassword, SettingSection::Files, "SchedulePassword", nullptr, "Vd7Sched#Pw02"},
    {Setting::ViewerPassword, SettingSection::Files, "ViewerPassword", nullptr, "Vd7Viewer#Pw3"},
    {Setting::SheetProtectionSeed, SettingSection::Files, "SheetProtectionSeed", nullptr, "Vd7Sheet#Pw04"},
}};

static_assert([] {
  for (std::size_t i = 0; i < Settings.size(); ++i)
    if (static_cast<std::size_t>(Settings[i].Name) != i) return false;
  return true;
}());

constexpr const SettingEntry& EntryOf(Setting setting) { return Settings[static_cast<std::size_t>(setting)]; }
constexpr std::string_view KeyOf(Setting setting) { return EntryOf(setting).Key; }
// As the table writes it: a default in the home folder without the folder.
constexpr std::string_view DefaultOf(Setting setting) { return EntryOf(setting).Default; }

// "Brelmox\Vandreth\" + the program folder's path without its root, so each installation keeps its own settings.
std::string SettingsAppNameFor(std::string_view programFolder);
std::string SettingsAppName();

// The stored text, or the default when the key is missing.
std::string ReadSetting(Setting setting);
void WriteSetting(Setting setting, std::string_view value);
void DeleteSetting(Setting setting);

// True when the setting takes `stored`: any text for a setting without valid texts.
bool IsValidSetting(Setting setting, std::string_view stored);
// The stored text when valid, else the default; nothing is written back.
std::string ValidOrDefault(Setting setting);

std::string WebAddress();
std::string SupportAddress();
std::string InfoAddress();

}  // namespace vd
