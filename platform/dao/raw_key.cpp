#include "platform/dao/raw_key.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>

#include "platform/dao/connection.h"
#include "platform/dao/dao_error.h"

namespace vb::dao {

namespace {

// SQLCipher's page cipher: AES-256 under a 16-byte salt that heads the file.
constexpr int KeyBytes = 32;
constexpr int SaltBytes = 16;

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

std::string NewRawKey(Connection& connection, const std::string& password) {
  const int rounds = static_cast<int>(connection.Scalar("PRAGMA cipher_default_kdf_iter").ToInteger());
  std::array<unsigned char, SaltBytes> salt{};
  std::array<unsigned char, KeyBytes> key{};
  if (rounds <= 0 || RAND_bytes(salt.data(), SaltBytes) != 1 ||
      PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(), SaltBytes, rounds,
                             KeyBytes, key.data()) != 1)
    Throw(err::ReservedError);
  std::string raw = "x'" + Hex(key.data(), KeyBytes) + Hex(salt.data(), SaltBytes) + "'";
  OPENSSL_cleanse(key.data(), key.size());
  return raw;
}

}  // namespace vb::dao
