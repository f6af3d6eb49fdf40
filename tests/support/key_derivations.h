#pragma once
// Counts the key derivations SQLCipher runs in this process: each turn of a password into a file's key, the costly
// step a job that keys files should take once per file. Raw keys and the cheap HMAC key step are not counted.

namespace vb::test {

// The derivations run since the process started.
int KeyDerivations();

// The derivations run while it is alive.
class KeyDerivationCount {
public:
  KeyDerivationCount() : start_(KeyDerivations()) {}
  int Counted() const { return KeyDerivations() - start_; }

private:
  int start_;
};

}  // namespace vb::test
