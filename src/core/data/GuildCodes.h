#pragma once

/// The codes by which the guild's setters tell their requests apart.
namespace GuildCode {
inline constexpr int kPlain = 1, kClaim = 2, kDonate = 8, kVicePassword = 12, kHandOver = 13,
                     kMasterPassword = 14, kRename = 15, kDisband = 17, kRejectAll = 19;
}  // namespace GuildCode
