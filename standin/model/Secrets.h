#pragma once

#include <string>

#include "standin/model/Dice.h"

namespace standin {

// Random bytes in hexadecimal: a session key, a salt or a guest's password.
std::string randomKey(Dice& dice, int bytes = 16);

// A salted Argon2id hash, the only form in which a password or a mail address is kept.
std::string hashSecret(const std::string& secret, Dice& dice);
bool matchesSecret(const std::string& hash, const std::string& secret);

// An unsalted digest, by which a token is known again without being kept.
std::string fingerprint(const std::string& token);

std::string base64(const std::string& text);

}  // namespace standin
