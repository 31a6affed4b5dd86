#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace packer {

/// A fault in the sources, worded for the artist.
using Error = std::runtime_error;

/// Runs `work`, putting `place` in front of whatever error it throws.
template <class Work>
decltype(auto) within(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw Error(place + ": " + error.what());
    }
}

}  // namespace packer
