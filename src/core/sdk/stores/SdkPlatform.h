#pragma once

#include "core/Main.h"
#include "core/net/Query.h"
#include "core/records/PayOrder.h"
#include "core/sdk/StorePlatform.h"
#include "core/sdk/stores/Stores.h"
#include "platform/native/SdkObject.h"

/// What all stores share: a login and a payment that go through an SDK object, which may be missing.
class SdkPlatform : public StorePlatform {
public:
    SdkPlatform(Main& rt, const Store& store) : StorePlatform(rt, store.traits), store(store) {}

    void init(const HandOver& source) final;
    void startLogin(const HandOver&) override;
    bool usesAccountForm() const final { return false; }
    void loginFromButton() override;
    void switchAccount(SwitchFrom from) override;

    PayOffer offerFor(const PayTier&) const override;
    void pay(const PayOrder& order, int code) final;

protected:
    static constexpr const char* kGameTitle = "棠影记";

    // A store's own steps. They run only with its SDK object present.
    virtual void initSdk(const HandOver&) {}
    virtual void login() = 0;
    virtual void changeAccount(SwitchFrom) { login(); }
    virtual bool isComplete(const PayOrder& order) const { return order.id().isSet(); }
    /// `code` is that of the method by which the order was created.
    virtual void getPayApi(const PayOrder& order, int code) = 0;

    virtual SdkObject* sdk() const { return rt.brevPlatExt.get(); }
    /// Does nothing without the SDK object.
    Value call(const std::string& operation, const SdkArguments& arguments = {}) const;
    /// Shows `complaint`, if there is one, when the SDK object is missing.
    bool requireSdk(const char* complaint) const;

    /// The start of a login request, for the store's own keys to follow.
    static Query loginQuery() { return Query().add("type", "login"); }
    /// Sends nothing when the SDK has left one of the `credentials` empty.
    void sendLogin(const Query& query, std::initializer_list<Value> credentials) const;
    /// For an SDK whose login result is the session itself.
    SdkCallback sessionSender(const char* key) const;
    void checkOrder() const;

    /// A payment callback that checks the order whatever the result says, and one that ignores an empty
    /// result.
    SdkCallback paySuccess() const;
    SdkCallback paySuccessUnlessEmpty() const;
    SdkCallback onANETip() const;
    static SdkCallback ignored();

    const Store& store;
};

/// A store's `create`.
template <typename Platform>
std::unique_ptr<StorePlatform> makePlatform(Main& rt, const Store& store) {
    return std::make_unique<Platform>(rt, store);
}
