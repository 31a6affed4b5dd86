#include "platform/native/StandinNative.h"

#include "platform/Application.h"
#include "platform/Runtime.h"
#include "platform/io/LocalStore.h"
#include "platform/io/Secrets.h"

namespace {

constexpr int kIdBytes = 20;

std::string stableId(const std::string& name) {
    LocalStore store(Runtime::current().storage, "device");
    if (const auto known = store.get(name)) return *known;
    const std::string id = Secrets::randomHex(kIdBytes);
    store.set(name, id);
    store.flush();
    return id;
}

class StandinContext : public NativeContext {
public:
    std::string call(const std::string& function, const std::vector<std::string>&) override {
        if (function == "initOpenUDID" || function == "getOpenUDID") return stableId("udid");
        if (function == "getIDFA") return stableId("idfa");
        if (function == "appHidden") Runtime::current().application.minimise();
        return {};
    }
};

}  // namespace

std::unique_ptr<NativeContext> StandinNative::open(const std::string&, const std::string&) {
    return std::make_unique<StandinContext>();
}
