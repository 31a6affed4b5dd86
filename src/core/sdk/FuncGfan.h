#pragma once

#include <string>

/// The bridge through which the launcher of the Gfan build reports what its SDK has done.
class FuncGfan {
public:
    /// The player has logged in.
    virtual void readaneconfig(const std::string& userId, const std::string& token) = 0;
    /// The player has paid.
    virtual void payresult() = 0;

protected:
    ~FuncGfan() = default;
};
