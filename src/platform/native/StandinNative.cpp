#include "platform/native/StandinNative.h"

#include "platform/Application.h"
#include "platform/Runtime.h"
#include "platform/io/LocalStore.h"
#include "platform/io/Secrets.h"
#include "platform/native/StandinSdk.h"

namespace {

constexpr int kIdBytes = 20;

std::string stableId(const std::string& name) {
    LocalStore store(Runtime::current().storage, "device");
    if (const auto known = store.get(name)) return *known;
    const std::string id = Secrets::randomHex(kIdBytes);
    // A damaged store may still hold the id that the server knows, and is not written over.
    if (store.isDamaged()) return id;
    store.set(name, id);
    store.flush();
    return id;
}

std::string receiptFor(const std::string& productId) {
    return Value::object(
               {{"transactionIdentifier", Secrets::randomHex(kIdBytes)}, {"productIdentifier", productId}})
        .json();
}

class StandinContext : public NativeContext {
public:
    std::string call(const std::string& function, const std::vector<std::string>& arguments) override {
        if (function == "initOpenUDID" || function == "getOpenUDID") return stableId("udid");
        if (function == "getIDFA") return stableId("idfa");
        if (function == "appHidden") Runtime::current().application.minimise();
        if (function == "alipayPay") report("alipayBack", "resultStatus={9000};memo={};result={}");
        if (function == "iapBuy" && !arguments.empty()) report("iapPayBack", receiptFor(arguments.front()));
        return {};
    }

private:
    void report(const char* code, const std::string& level) const {
        delay.then([this, code, level] { onStatus(code, level); });
    }

    StandinDelay delay;
};

}  // namespace

std::unique_ptr<NativeContext> StandinNative::open(const std::string&, const std::string&) {
    return std::make_unique<StandinContext>();
}

std::shared_ptr<SdkObject> StandinNative::openSdk(std::string_view name, const SdkArguments&) {
    return StandinSdk::open(name);
}
