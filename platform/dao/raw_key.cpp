/*
 * Makes a new file's raw SQLCipher key from its password. ReportedCipher asks the connection how
 * it derives keys, and DerivesAsRawKey accepts only PBKDF2 with SHA1 under SQLCipher 3 or 4.
 * NewRawKey then draws a random salt, runs PBKDF2 over it in the reported rounds, and writes key
 * and salt together as one hex blob literal.
 */
#include "platform/dao/raw_key.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <climits>

#include "platform/dao/connection.h"
#include "platform/dao/dao_error.h"

namespace vb::dao {

namespace {

// SQLCipher's page cipher: AES-256 under a 16-byte salt that heads the file.
constexpr int KeyBytes = 32;
constexpr int SaltBytes = 16;
constexpr const char* Sha1Derivation = "PBKDF2_HMAC_SHA1";  // SQLCipher's name for it

// Upper-case hex, two digits a byte, high nibble first: byte 0x3A becomes "3A".
std::string Hex(const unsigned char* bytes, int count) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string out;
  for (int i = 0; i < count; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 0x0F];
  }
  return out;
}

}  // namespace

CipherReport ReportedCipher(Connection& connection) {
  return {connection.Scalar("PRAGMA cipher_version").ToText(),
          connection.Scalar("PRAGMA cipher_default_kdf_algorithm").ToText(),
          connection.Scalar("PRAGMA cipher_default_kdf_iter").ToInteger()};
}

// SQLCipher 3 and 4 key AES-256 over a 16-byte salt; 3 always with SHA1, 4 with what it reports.
bool DerivesAsRawKey(const CipherReport& reported) {
  const bool three = reported.version.starts_with("3.");
  if (!three && !reported.version.starts_with("4.")) return false;
  const std::string algorithm = reported.kdfAlgorithm.empty() && three ? Sha1Derivation : reported.kdfAlgorithm;
  // The rounds must fit the int that PKCS5_PBKDF2_HMAC_SHA1 takes, and zero or fewer refuses.
  return algorithm == Sha1Derivation && reported.kdfRounds > 0 && reported.kdfRounds <= INT_MAX;
}

std::string NewRawKey(const CipherReport& reported, const std::string& password) {
  if (!DerivesAsRawKey(reported)) return "";
  std::array<unsigned char, SaltBytes> salt{};
  std::array<unsigned char, KeyBytes> key{};
  if (RAND_bytes(salt.data(), SaltBytes) != 1 ||
      PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(), SaltBytes,
                             static_cast<int>(reported.kdfRounds), KeyBytes, key.data()) != 1)
    Throw(err::ReservedError);
  // 64 key digits, then 32 salt digits, inside x'…'.
  std::string raw = "x'" + Hex(key.data(), KeyBytes) + Hex(salt.data(), SaltBytes) + "'";
  // The key bytes are wiped here; their hex copy in `raw` remains.
  OPENSSL_cleanse(key.data(), key.size());
  return raw;
}

}  // namespace vb::dao
