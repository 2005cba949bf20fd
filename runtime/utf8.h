#pragma once
// UTF-8 with one validity rule for every reader of text: a sequence is valid when it is the
// shortest form of a code point up to U+10FFFF that is not a surrogate. Overlong forms,
// surrogates, lead bytes C0, C1 and F5..FF, stray continuation bytes and cut sequences are
// refused.
#include <cstddef>
#include <string>
#include <string_view>

namespace qm::rt::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Length of the valid sequence that starts `s`; 0 when `s` is empty or starts with an invalid
// one. `cp` receives the code point of a valid sequence.
std::size_t sequence(std::string_view s, char32_t& cp);

// The code point at `i`, moving `i` past it. An invalid sequence gives kReplacement and moves
// `i` one byte on, so every byte is read once.
char32_t next(std::string_view s, std::size_t& i);

// Appends a code point; one that cannot be encoded (a surrogate, above U+10FFFF) appends
// kReplacement.
void append(std::string& out, char32_t cp);

// Characters a reader sees: each valid sequence and each invalid byte counts one.
std::size_t length(std::string_view s);

bool valid(std::string_view s);

// `s` with each invalid byte replaced by U+FFFD.
std::string repaired(std::string_view s);

}  // namespace qm::rt::utf8
