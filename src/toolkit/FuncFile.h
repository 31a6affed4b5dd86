#pragma once

#include "platform/Runtime.h"
#include "platform/io/LocalStore.h"

/// The local stores in the player's data folder.
namespace FuncFile {

/// The store of that name; an empty one when there is none.
inline LocalStore getLocal(const std::string& name) {
    return {Runtime::current().storage, name};
}

}  // namespace FuncFile
