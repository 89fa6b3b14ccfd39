/*
 * Supplies random bytes, from OpenSSL or from a seeded generator, and writes random values and
 * SHA-256 digests as lowercase hexadecimal, two digits a byte.
 */
#include "services/secrets.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <random>
#include <vector>

namespace services {
namespace {

std::string Hex(std::span<const std::uint8_t> bytes) {
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

void SecureRandomBytes(std::span<std::uint8_t> bytes) {
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    throw ServiceError("the system has no secure random numbers");
  }
}

RandomBytes SeededRandomBytes(std::uint64_t seed) {
  // The generator lives in the closure, so each call goes on with the sequence where the last one
  // stopped. A copy of the function carries its own generator and repeats what the first draws
  // from then on.
  return [generator = std::mt19937_64{seed}](std::span<std::uint8_t> bytes) mutable {
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(generator());
  };
}

std::string RandomHex(const RandomBytes& random, std::size_t bytes) {
  std::vector<std::uint8_t> drawn(bytes);
  random(drawn);
  return Hex(drawn);
}

std::string HashOf(std::string_view secret) {
  std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const std::uint8_t*>(secret.data()), secret.size(), digest.data());
  return Hex(digest);
}

}  // namespace services
