/*
 * Packs the streams added by path into one in-memory compound file image. AddStream walks a
 * slash-separated path from the root entry at index 0 through ChildNamed, which finds or appends
 * entries, so entries_ grows in first-use order and each child's index is above its parent's.
 * Bytes writes a header block, then the allocation table, the directory, the mini allocation
 * table, the mini stream and the large streams, in that order, each as a run of consecutive
 * chained sectors. Non-empty streams under 4096 bytes are packed into 64-byte mini sectors, and
 * empty streams get no sectors at all.
 */
#include "platform/spreadsheet/compound_file.h"

#include <algorithm>
#include <cstring>

#include "platform/text/strings.h"

namespace vb::sheet {

namespace {

constexpr std::uint32_t SectorSize = 512;
constexpr std::uint32_t MiniSectorSize = 64;
constexpr std::uint32_t MiniStreamCutoff = 4096;
constexpr std::uint32_t EntrySize = 128;
// These are the reserved allocation-table markers for a free sector, the end of a chain, and a
// sector holding the table itself. NoStream shares the free value and marks an absent sibling or
// child in a directory entry.
constexpr std::uint32_t FreeSector = 0xFFFFFFFF;
constexpr std::uint32_t EndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t FatSector = 0xFFFFFFFD;
constexpr std::uint32_t NoStream = 0xFFFFFFFF;
// Bytes lists the allocation table's own sectors only in these header slots.
constexpr int HeaderFatSlots = 109;
constexpr std::uint8_t TypeStorage = 1, TypeStream = 2, TypeRoot = 5;
constexpr std::uint8_t Black = 1;

// Rounds up: 1000 bytes in 512-byte sectors gives (1000 + 511) / 512 = 2, and zero bytes gives
// zero sectors.
std::uint32_t SectorsFor(std::size_t bytes, std::uint32_t size) {
  return static_cast<std::uint32_t>((bytes + size - 1) / size);
}

// Writes little-endian into a buffer that the caller has already sized to cover the written bytes;
// nothing is appended.
void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t v) {
  out[at] = v & 0xFF;
  out[at + 1] = v >> 8;
}
void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 0xFF;
}

// Siblings are kept in a tree ordered by name length, then by the names in capitals.
bool NameBefore(const std::string& a, const std::string& b) {
  // Length decides first, so "VBA" (3) sorts before "PROJECT" (7) whatever the letters.
  if (a.size() != b.size()) return a.size() < b.size();
  return UCase(a) < UCase(b);
}

// Chains `count` sectors from `first` in an allocation table.
void Chain(std::vector<std::uint32_t>& table, std::uint32_t first, std::uint32_t count) {
  // Each sector points to the next and the last gets EndOfChain; a count of 0 writes nothing. With
  // first 5 and count 3, the result is table[5] = 6, table[6] = 7 and table[7] = EndOfChain.
  for (std::uint32_t i = 0; i < count; ++i) table[first + i] = i + 1 < count ? first + i + 1 : EndOfChain;
}

// Start is where a stream's data begins: a mini sector index when Mini is set, a regular sector
// index otherwise. EndOfChain means there are no sectors, as for storages and empty streams.
struct Placement {
  std::uint32_t Start = EndOfChain;
  bool Mini = false;
};

}  // namespace

// Returns the child of `storage` whose name matches exactly, or appends a new entry and links it
// under `storage`. An existing child is returned whatever its kind; makeStorage only matters for a
// new entry.
int CompoundFile::ChildNamed(int storage, const std::string& name, bool makeStorage) {
  for (int child : entries_[storage].Children)
    if (entries_[child].Name == name) return child;
  // push_back may reallocate entries_, so the parent is reached again by index below rather than
  // through an earlier reference.
  entries_.push_back(Entry{name, makeStorage, {}, {}});
  const int id = static_cast<int>(entries_.size()) - 1;
  entries_[storage].Children.push_back(id);
  return id;
}

// Each segment before a slash names a storage under the previous one, and the text after the last
// slash names the stream. For "VBA/dir", "VBA" is made under the root and "dir" under it. Adding
// the same path again replaces the data.
void CompoundFile::AddStream(const std::string& path, std::vector<std::uint8_t> data) {
  int storage = 0;
  std::size_t from = 0;
  for (std::size_t slash; (slash = path.find('/', from)) != std::string::npos; from = slash + 1)
    storage = ChildNamed(storage, path.substr(from, slash - from), true);
  entries_[ChildNamed(storage, path.substr(from), false)].Data = std::move(data);
}

std::vector<std::uint8_t> CompoundFile::Bytes() const {
  const int count = static_cast<int>(entries_.size());
  // The mini stream: every small stream in 64-byte sectors, one after the other.
  std::vector<Placement> placed(count);
  std::vector<std::uint8_t> mini;
  std::vector<std::uint32_t> miniFat;
  // Index 0 is the root, which carries the mini stream and has no data of its own.
  for (int i = 1; i < count; ++i) {
    const Entry& e = entries_[i];
    if (e.Storage || e.Data.empty() || e.Data.size() >= MiniStreamCutoff) continue;
    const std::uint32_t first = static_cast<std::uint32_t>(miniFat.size());
    const std::uint32_t sectors = SectorsFor(e.Data.size(), MiniSectorSize);
    miniFat.resize(first + sectors);
    Chain(miniFat, first, sectors);
    mini.insert(mini.end(), e.Data.begin(), e.Data.end());
    // Pads the mini stream to whole mini sectors. A 100-byte stream takes 2 mini sectors, or 128
    // bytes, and the next small stream starts at index first + 2.
    mini.resize(static_cast<std::size_t>(first + sectors) * MiniSectorSize, 0);
    placed[i] = {first, true};
  }
  // Sector order: allocation table, directory, mini allocation table, mini stream, the large streams.
  const std::uint32_t dirSectors = SectorsFor(static_cast<std::size_t>(count) * EntrySize, SectorSize);
  const std::uint32_t miniFatSectors = SectorsFor(miniFat.size() * 4, SectorSize);
  const std::uint32_t miniSectors = SectorsFor(mini.size(), SectorSize);
  std::uint32_t dataSectors = 0;
  for (const Entry& e : entries_)
    if (!e.Storage && e.Data.size() >= MiniStreamCutoff) dataSectors += SectorsFor(e.Data.size(), SectorSize);
  const std::uint32_t others = dirSectors + miniFatSectors + miniSectors + dataSectors;
  // The table must also list its own sectors, at 128 entries per sector, so it grows until it
  // covers itself plus the rest. With 200 other sectors, one table sector gives 128 < 201 entries
  // and two give 256 ≥ 202.
  std::uint32_t fatSectors = 1;
  while (fatSectors * (SectorSize / 4) < fatSectors + others) ++fatSectors;
  const std::uint32_t total = fatSectors + others;

  // Entries past `total` stay FreeSector, filling out the table's last sector.
  std::vector<std::uint32_t> fat(static_cast<std::size_t>(fatSectors) * (SectorSize / 4), FreeSector);
  for (std::uint32_t i = 0; i < fatSectors; ++i) fat[i] = FatSector;
  const std::uint32_t dirStart = fatSectors;
  Chain(fat, dirStart, dirSectors);
  const std::uint32_t miniFatStart = dirStart + dirSectors;
  Chain(fat, miniFatStart, miniFatSectors);
  const std::uint32_t miniStart = miniFatStart + miniFatSectors;
  Chain(fat, miniStart, miniSectors);
  std::uint32_t next = miniStart + miniSectors;
  for (int i = 1; i < count; ++i) {
    const Entry& e = entries_[i];
    if (e.Storage || e.Data.size() < MiniStreamCutoff) continue;
    const std::uint32_t sectors = SectorsFor(e.Data.size(), SectorSize);
    Chain(fat, next, sectors);
    placed[i] = {next, false};
    next += sectors;
  }

  // One extra 512-byte block at the front holds the header, so sector n begins at (n + 1) * 512,
  // as sectorAt computes.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(total + 1) * SectorSize, 0);
  auto sectorAt = [](std::uint32_t sector) { return static_cast<std::size_t>(sector + 1) * SectorSize; };
  // The header.
  const std::uint8_t magic[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  std::memcpy(out.data(), magic, sizeof magic);
  Put16(out, 24, 0x003E);
  Put16(out, 26, 0x0003);
  Put16(out, 28, 0xFFFE);
  Put16(out, 30, 9);
  Put16(out, 32, 6);
  // These fields are the table's sector count, the directory's first sector, the cutoff, and the
  // mini table's first sector and count. The mini table's start is EndOfChain when there are no
  // small streams.
  Put32(out, 44, fatSectors);
  Put32(out, 48, dirStart);
  Put32(out, 56, MiniStreamCutoff);
  Put32(out, 60, miniFatSectors ? miniFatStart : EndOfChain);
  Put32(out, 64, miniFatSectors);
  Put32(out, 68, EndOfChain);
  // The table sits at the start, so the first fatSectors slots name sectors 0, 1, …, and the rest
  // are FreeSector.
  for (int i = 0; i < HeaderFatSlots; ++i)
    Put32(out, 76 + 4 * i, static_cast<std::uint32_t>(i) < fatSectors ? static_cast<std::uint32_t>(i) : FreeSector);
  for (std::size_t i = 0; i < fat.size(); ++i) Put32(out, sectorAt(0) + 4 * i, fat[i]);

  // The directory: each storage's children as a balanced tree of siblings.
  std::vector<std::uint32_t> left(count, NoStream), right(count, NoStream), child(count, NoStream);
  // Each entry's children are sorted by NameBefore, and the middle one becomes the child root,
  // recursing on each half for the left and right siblings. With sorted children a..e, c is the
  // child, a and d are its left and right, b is right of a, and e is right of d.
  for (int i = 0; i < count; ++i) {
    std::vector<int> kids = entries_[i].Children;
    if (kids.empty()) continue;
    std::sort(kids.begin(), kids.end(), [&](int a, int b) { return NameBefore(entries_[a].Name, entries_[b].Name); });
    // The generic lambda receives itself so it can recurse; an empty range gives NoStream.
    auto build = [&](auto& self, int lo, int hi) -> std::uint32_t {
      if (lo > hi) return NoStream;
      const int mid = (lo + hi) / 2;
      left[kids[mid]] = self(self, lo, mid - 1);
      right[kids[mid]] = self(self, mid + 1, hi);
      return static_cast<std::uint32_t>(kids[mid]);
    };
    child[i] = build(build, 0, static_cast<int>(kids.size()) - 1);
  }
  const std::size_t dirAt = sectorAt(dirStart);
  // Slots left over in the directory's last sector get NoStream links. With 6 entries, 2 sectors
  // hold 8 slots, so slots 7 and 6 are filled this way.
  for (std::size_t i = dirSectors * (SectorSize / EntrySize); i-- > static_cast<std::size_t>(count);) {
    Put32(out, dirAt + i * EntrySize + 68, NoStream);
    Put32(out, dirAt + i * EntrySize + 72, NoStream);
    Put32(out, dirAt + i * EntrySize + 76, NoStream);
  }
  for (int i = 0; i < count; ++i) {
    const Entry& e = entries_[i];
    const std::size_t at = dirAt + static_cast<std::size_t>(i) * EntrySize;
    // Each name byte is widened to a 16-bit unit, at most 31 of them, so a zero unit always
    // follows. The stored length counts that terminator in bytes, so "VBA" gives (3 + 1) * 2 = 8.
    for (std::size_t k = 0; k < e.Name.size() && k < 31; ++k) Put16(out, at + 2 * k, static_cast<std::uint8_t>(e.Name[k]));
    Put16(out, at + 64, static_cast<std::uint16_t>((std::min<std::size_t>(e.Name.size(), 31) + 1) * 2));
    out[at + 66] = i == 0 ? TypeRoot : e.Storage ? TypeStorage : TypeStream;
    out[at + 67] = Black;
    Put32(out, at + 68, left[i]);
    Put32(out, at + 72, right[i]);
    Put32(out, at + 76, child[i]);
    // The root's start and size describe the mini stream. A stream's start and size describe its
    // own data, in mini sectors below the cutoff, and storages leave both zero.
    if (i == 0) {
      Put32(out, at + 116, miniSectors ? miniStart : EndOfChain);
      Put32(out, at + 120, static_cast<std::uint32_t>(mini.size()));
    } else if (!e.Storage) {
      Put32(out, at + 116, e.Data.empty() ? EndOfChain : placed[i].Start);
      Put32(out, at + 120, static_cast<std::uint32_t>(e.Data.size()));
    }
  }
  for (std::size_t i = 0; i < miniFat.size(); ++i) Put32(out, sectorAt(miniFatStart) + 4 * i, miniFat[i]);
  // The mini table's last sector is filled with FreeSector after the used entries.
  for (std::size_t i = miniFat.size(); i < miniFatSectors * (SectorSize / 4); ++i)
    Put32(out, sectorAt(miniFatStart) + 4 * i, FreeSector);
  // The mini stream is already padded to whole mini sectors and its sectors are consecutive, so it
  // is copied as one block.
  std::copy(mini.begin(), mini.end(), out.begin() + static_cast<std::ptrdiff_t>(sectorAt(miniStart)));
  // Each large stream occupies consecutive sectors from its start, and the rest of its last sector
  // stays zero.
  for (int i = 1; i < count; ++i)
    if (!entries_[i].Storage && !placed[i].Mini && placed[i].Start != EndOfChain)
      std::copy(entries_[i].Data.begin(), entries_[i].Data.end(),
                out.begin() + static_cast<std::ptrdiff_t>(sectorAt(placed[i].Start)));
  return out;
}

}  // namespace vb::sheet
