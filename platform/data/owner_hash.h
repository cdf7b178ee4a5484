// A file's owner password is kept only as a salted, stretched SHA-256 hash, never in the clear.
#pragma once

#include <string>
#include <string_view>

namespace vx::data {

// "salt:hash" in hex, with a fresh random salt.
std::string hashOwner(std::string_view owner);
// True when `owner` is the password `stored` (from hashOwner) was made from.
bool ownerMatches(std::string_view owner, std::string_view stored);

} // namespace vx::data
