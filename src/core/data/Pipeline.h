#pragma once

#include "core/net/Request.h"

namespace FuncSetData {

/// What every reply on the main channel goes through: the common keys, its setter, the rewards, the toast.
void returnData(Main& rt, const Request& request, const Value& reply);

/// The keys that any reply may carry.
void setInit(Main& rt, const Value& reply);
/// The world messages, from either channel.
void setScroll(Main& rt, const Value& reply, int code);

/// Ends the session: its windows, timers, music and data. The caller shows the login screen.
void setGameExit(Main& rt);
/// `setGameExit`, then a fresh login screen in place of the entry screens that follow it.
void returnToLogin(Main& rt);

}  // namespace FuncSetData
