#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace lf {

// A text that does not decrypt or decode: a damaged entry, or one written under another key.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The save entries' cipher primitives: AES-256 in ECB mode with PKCS#7 padding (no initialisation
// vector), and standard Base64 with padding and no line breaks. Every call builds its own cipher state,
// so they are safe from any thread. Bytes travel in std::string.
namespace save_cipher {

inline constexpr std::size_t kKeyBytes = 32;

// The build's key (the SAVE_CIPHER_KEY setting); its bytes are the AES key as they stand.
std::string_view BuildKey();

// Throws CipherError when `key` is not kKeyBytes long.
std::string Encrypt(std::string_view plain, std::string_view key);
// Throws CipherError on a wrong length, a wrong key or damaged padding.
std::string Decrypt(std::string_view encrypted, std::string_view key);

std::string Base64Encode(std::string_view bytes);
// Throws CipherError on a text that is not Base64.
std::string Base64Decode(std::string_view text);

}  // namespace save_cipher
}  // namespace lf
