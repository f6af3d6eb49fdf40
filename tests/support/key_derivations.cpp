#include "tests/support/key_derivations.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<int> derivations{0};

// SQLCipher's HMAC key comes from the derived key in this many rounds; only the password's own rounds are counted.
constexpr int HmacKeyRounds = 2;

using Pbkdf2 = int (*)(const char*, int, const unsigned char*, int, int, int, unsigned char*);

Pbkdf2 CryptoLibraryPbkdf2() {
  static const auto next = reinterpret_cast<Pbkdf2>(dlsym(RTLD_NEXT, "PKCS5_PBKDF2_HMAC_SHA1"));
  if (!next) std::abort();  // SQLCipher keys through it; without it nothing could be keyed
  return next;
}

}  // namespace

// Stands in for the crypto library's function, which SQLCipher calls for every derivation, and hands on to it.
extern "C" int PKCS5_PBKDF2_HMAC_SHA1(const char* pass, int passLength, const unsigned char* salt, int saltLength,
                                      int rounds, int keyLength, unsigned char* out) {
  if (rounds > HmacKeyRounds) ++derivations;
  return CryptoLibraryPbkdf2()(pass, passLength, salt, saltLength, rounds, keyLength, out);
}

namespace vb::test {

int KeyDerivations() { return derivations.load(); }

}  // namespace vb::test
