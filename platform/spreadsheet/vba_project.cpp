/*
 * Builds the macro project's compound file. DirStream serialises project and module records
 * through Records, and ProjectStream and ProjectWmStream produce the text and name-table streams.
 * ModuleSource produces each module's text, and VbaProjectBytes adds them all under fixed paths.
 * Only the directory and module streams go through VbaCompress. Every stream takes the module
 * names from the same MacroProject fields, so they agree.
 */
#include "platform/spreadsheet/vba_project.h"

#include "platform/spreadsheet/compound_file.h"
#include "platform/spreadsheet/vba_compression.h"

namespace vb::sheet {

namespace {

constexpr std::uint16_t CodePage = 1252;
constexpr std::uint32_t EnglishLcid = 0x0409;
// The classes of the two document modules.
constexpr const char* WorkbookClass = "0{00020819-0000-0000-C000-000000000046}";
constexpr const char* SheetClass = "0{00020820-0000-0000-C000-000000000046}";

// Appends little-endian values to `bytes`. Record32 and Record16 are Record with a fixed size of 4
// or 2 and the value as data.
class Records {
public:
  void U16(std::uint16_t v) {
    bytes.push_back(v & 0xFF);
    bytes.push_back(v >> 8);
  }
  void U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back((v >> (8 * i)) & 0xFF);
  }
  void Text(const std::string& s) { bytes.insert(bytes.end(), s.begin(), s.end()); }
  // Id, size, then the size's bytes.
  void Record(std::uint16_t id, const std::string& data) {
    U16(id);
    U32(static_cast<std::uint32_t>(data.size()));
    Text(data);
  }
  void Record32(std::uint16_t id, std::uint32_t value) {
    U16(id);
    U32(4);
    U32(value);
  }
  void Record16(std::uint16_t id, std::uint16_t value) {
    U16(id);
    U32(2);
    U16(value);
  }
  std::vector<std::uint8_t> bytes;
};

// Latin-1 names, as the project's names are, widened to UTF-16.
std::string Utf16(const std::string& s) {
  std::string wide;
  for (char c : s) {
    // Each byte becomes a low byte with a zero high byte, so "Sheet1" gives 12 bytes.
    wide.push_back(c);
    wide.push_back('\0');
  }
  return wide;
}

// Writes one module's group in a fixed sequence. The name goes twice as raw bytes and twice
// widened to UTF-16, followed by empty strings and zero values, then two records written as an id
// and a zero size, the first chosen by `document`.
void ModuleRecords(Records& r, const std::string& name, bool document) {
  r.Record(0x0019, name);
  r.Record(0x0047, Utf16(name));
  r.Record(0x001A, name);
  r.Record(0x0032, Utf16(name));
  r.Record(0x001C, "");
  r.Record(0x0048, "");
  r.Record32(0x0031, 0);  // the source starts at the stream's start: no compiled cache before it
  r.Record32(0x001E, 0);
  r.Record16(0x002C, 0xFFFF);
  // DirStream passes true for both modules, so each group gets 0x0022 here.
  r.U16(document ? 0x0022 : 0x0021);
  r.U32(0);
  r.U16(0x002B);
  r.U32(0);
}

std::string DirStream(const MacroProject& p) {
  Records r;
  r.Record32(0x0001, 1);  // 32-bit Windows
  r.Record32(0x0002, EnglishLcid);
  r.Record32(0x0014, EnglishLcid);
  r.Record16(0x0003, CodePage);
  // The project name is written as its raw bytes, with no conversion.
  r.Record(0x0004, p.Name);
  r.Record(0x0005, "");
  r.Record(0x0040, "");
  r.Record(0x0006, "");
  r.Record(0x003D, "");
  r.Record32(0x0007, 0);
  r.Record32(0x0008, 0);
  // This record is written by hand: its size field says 4, yet a 4-byte value and a further 2-byte
  // value follow.
  r.U16(0x0009);
  r.U32(4);
  r.U32(1);  // version 1.0
  r.U16(0);
  r.Record(0x000C, "");
  r.Record(0x003C, "");
  r.Record16(0x000F, 2);
  r.Record16(0x0013, 0xFFFF);
  // The workbook module comes first here, as it does in PROJECT and PROJECTwm.
  ModuleRecords(r, p.WorkbookModule, true);
  ModuleRecords(r, p.SheetModule, true);
  r.U16(0x0010);
  r.U32(0);
  return std::string(r.bytes.begin(), r.bytes.end());
}

// Builds lines ended by CR LF, with the name and module names put in unchanged.
std::string ProjectStream(const MacroProject& p) {
  std::string s;
  s += "ID=\"{00000000-0000-0000-0000-000000000000}\"\r\n";
  s += "Document=" + p.WorkbookModule + "/&H00000000\r\n";
  s += "Document=" + p.SheetModule + "/&H00000000\r\n";
  s += "Name=\"" + p.Name + "\"\r\n";
  s += "HelpContextID=\"0\"\r\n";
  s += "VersionCompatible32=\"393222000\"\r\n";
  s += "\r\n[Host Extender Info]\r\n";
  s += "&H00000001={3832D640-CF90-11CF-8E43-00A0C911005A};VBE;&H00000000\r\n";
  // Both code windows closed.
  s += "\r\n[Workspace]\r\n";
  s += p.WorkbookModule + "=0, 0, 0, 0, C\r\n";
  s += p.SheetModule + "=0, 0, 0, 0, C\r\n";
  return s;
}

// For each module this writes its name with a zero byte, then the name in UTF-16 with a two-byte
// zero, and two more zero bytes end the list. "Sheet1" adds 7 + 14 bytes.
std::string ProjectWmStream(const MacroProject& p) {
  std::string s;
  for (const std::string& name : {p.WorkbookModule, p.SheetModule}) {
    s += name;
    s.push_back('\0');
    s += Utf16(name);
    s.append(2, '\0');
  }
  s.append(2, '\0');
  return s;
}

std::vector<std::uint8_t> Raw(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

// Eight attribute lines come first, with the base class chosen by `workbook`. The code follows
// with each LF turned into CR LF, and a final CR LF is added when the code does not end with a
// line feed. Empty code yields only the attributes.
std::string ModuleSource(const std::string& name, bool workbook, const std::string& code) {
  std::string s = "Attribute VB_Name = \"" + name + "\"\r\n";
  s += std::string("Attribute VB_Base = \"") + (workbook ? WorkbookClass : SheetClass) + "\"\r\n";
  s += "Attribute VB_GlobalNameSpace = False\r\n";
  s += "Attribute VB_Creatable = False\r\n";
  s += "Attribute VB_PredeclaredId = True\r\n";
  s += "Attribute VB_Exposed = True\r\n";
  s += "Attribute VB_TemplateDerived = False\r\n";
  s += "Attribute VB_Customizable = True\r\n";
  for (char c : code) {
    if (c == '\n') s += "\r\n";
    else s.push_back(c);
  }
  if (!code.empty() && code.back() != '\n') s += "\r\n";
  return s;
}

// In this order the entries are PROJECT, PROJECTwm, the VBA storage, then its children. The
// workbook module carries only its attributes and no code.
std::vector<std::uint8_t> VbaProjectBytes(const MacroProject& p) {
  CompoundFile file;
  file.AddStream("PROJECT", Raw(ProjectStream(p)));
  file.AddStream("PROJECTwm", Raw(ProjectWmStream(p)));
  // Version 0xFFFF: no compiled cache follows; the sources are compiled when the project opens.
  file.AddStream("VBA/_VBA_PROJECT", {0xCC, 0x61, 0xFF, 0xFF, 0x00, 0x00, 0x00});
  file.AddStream("VBA/dir", VbaCompress(DirStream(p)));
  file.AddStream("VBA/" + p.WorkbookModule, VbaCompress(ModuleSource(p.WorkbookModule, true, "")));
  file.AddStream("VBA/" + p.SheetModule, VbaCompress(ModuleSource(p.SheetModule, false, p.SheetCode)));
  return file.Bytes();
}

}  // namespace vb::sheet
