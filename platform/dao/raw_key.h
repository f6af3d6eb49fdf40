#pragma once
// The raw key of a new file, derived from its password as SQLCipher derives a password's key: a file made under a
// work name and put in place opens under its own name on this key, without the costly derivation a second time,
// and later opens with the password as any other file. Derived only where SQLCipher says it derives so itself.

#include <cstdint>
#include <string>

namespace vb::dao {

class Connection;

// What SQLCipher answers about the key derivation of a new file; "" where it has no answer.
struct CipherReport {
  std::string version;       // PRAGMA cipher_version
  std::string kdfAlgorithm;  // PRAGMA cipher_default_kdf_algorithm, which SQLCipher 3 does not know
  std::int64_t kdfRounds = 0;  // PRAGMA cipher_default_kdf_iter
};

CipherReport ReportedCipher(Connection& connection);

// Whether SQLCipher derives a password's key as NewRawKey does: PBKDF2-HMAC-SHA1 into a 32-byte key over the
// file's 16-byte salt.
bool DerivesAsRawKey(const CipherReport& reported);

// "x'<key><salt>'" over a fresh random salt in the reported rounds; "" where the derivation is another, so that
// the file is keyed by its password.
std::string NewRawKey(const CipherReport& reported, const std::string& password);

}  // namespace vb::dao
