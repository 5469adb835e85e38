/*
 * XORs each byte with a running key that both routines advance by the plain byte, never the
 * scrambled one; this keeps their keys in step.
 */
#include "cddb/Crypt32.h"

#include <cstdint>

namespace {

// Fixed forever: passwords stored with other values do not read back.
constexpr std::uint16_t kStartKey = 0x3C71;
constexpr std::uint16_t kMultiplier = 0x6D2B;
constexpr std::uint16_t kAddend = 0x1F85;

std::uint16_t nextKey(std::uint16_t key, std::uint8_t plain) {
  // Worked out in int, then cut to 16 bits. The largest value, (65535 + 255) * 27947 + 8069, is
  // about 1.84 billion and fits a 32-bit int.
  return static_cast<std::uint16_t>((key + plain) * kMultiplier + kAddend);
}

}  // namespace

QByteArray Scramble(const QByteArray& text) {
  QByteArray out(text.size(), '\0');
  std::uint16_t key = kStartKey;
  for (qsizetype i = 0; i < text.size(); ++i) {
    auto plain = static_cast<std::uint8_t>(text[i]);
    out[i] = static_cast<char>(plain ^ (key >> 8));
    key = nextKey(key, plain);
  }
  return out;
}

QByteArray Unscramble(const QByteArray& stored) {
  QByteArray out(stored.size(), '\0');
  std::uint16_t key = kStartKey;
  for (qsizetype i = 0; i < stored.size(); ++i) {
    auto plain = static_cast<std::uint8_t>(static_cast<std::uint8_t>(stored[i]) ^ (key >> 8));
    out[i] = static_cast<char>(plain);
    key = nextKey(key, plain);
  }
  return out;
}
