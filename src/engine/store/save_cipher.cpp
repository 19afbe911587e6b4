/*
 * Turns save entries into AES-encrypted bytes and back, and bytes into Base64 text and back. Both
 * cipher directions share one helper, which takes the whole input in a single update and leaves
 * the padding to the final call. Encryption and Base64 are separate steps that the caller
 * combines: the cipher functions take and return raw bytes, not Base64 text.
 */
#include "engine/store/save_cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace lf::save_cipher {
namespace {

constexpr std::size_t kBlockBytes = 16;

struct FreeContext {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Run(std::string_view input, std::string_view key, bool encrypt) {
  if (key.size() != kKeyBytes) {
    throw CipherError("The save cipher key must be " + std::to_string(kKeyBytes) + " bytes long, not " +
                      std::to_string(key.size()) + ".");
  }
  const std::unique_ptr<EVP_CIPHER_CTX, FreeContext> context(EVP_CIPHER_CTX_new());
  if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr,
                                    encrypt ? 1 : 0) != 1) {
    throw CipherError("The save cipher could not be set up.");
  }
  // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes become 16, and 16 become 32.
  // The surplus is cut off below.
  std::string output(input.size() + kBlockBytes, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int written = 0;
  int last = 0;
  // The final call writes after the update's bytes. When encrypting it adds the padding; when
  // decrypting it checks and removes it, which is where a wrong key normally shows.
  if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input), static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) {
    throw CipherError(encrypt
                          ? "A save entry could not be encrypted."
                          : "A save entry does not decrypt: it is damaged or was written under another key.");
  }
  output.resize(static_cast<std::size_t>(written + last));
  return output;
}

}  // namespace

std::string_view BuildKey() { return LF_SAVE_CIPHER_KEY; }

std::string Encrypt(std::string_view plain, std::string_view key) { return Run(plain, key, true); }

std::string Decrypt(std::string_view encrypted, std::string_view key) {
  // Even an empty text encrypts to one full block of padding, so an empty or partial-block input
  // cannot have come from Encrypt.
  if (encrypted.empty() || encrypted.size() % kBlockBytes != 0) {
    throw CipherError("A save entry does not decrypt: its length is not whole cipher blocks.");
  }
  return Run(encrypted, key, false);
}

std::string Base64Encode(std::string_view bytes) {
  // Four characters for each started group of three bytes, plus one for the zero that
  // EVP_EncodeBlock appends: 5 bytes need 9, and the resize keeps 8.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), Bytes(bytes),
                                     static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::string Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) throw CipherError("A save entry is not Base64 text.");
  std::string bytes(text.size() / 4 * 3, '\0');
  // EVP_DecodeBlock keeps the padding's zero bytes; the '=' signs say how many to drop.
  const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), Bytes(text),
                                     static_cast<int>(text.size()));
  if (length < 0) throw CipherError("A save entry is not Base64 text.");
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  // Eight characters ending in one '=' decode to 6 bytes, of which 5 are kept.
  bytes.resize(static_cast<std::size_t>(length) - padding);
  return bytes;
}

}  // namespace lf::save_cipher
