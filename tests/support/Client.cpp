#include "support/Client.h"

#include "core/sdk/StorePlatform.h"
#include "launcher/PelioBase.h"
#include "platform/display/TextField.h"
#include "platform/io/CurlHttpClient.h"
#include "platform/io/Url.h"
#include "standin/Server.h"
#include "standin/World.h"

namespace {

constexpr std::string_view kAccountReply =
    R"({"bvuid": "70", "bvusk": "account-key", "bvflag": "0", "version": {
    "v": "1.1.3", "s": "201407040000", "u": "http://download.test/", "i": "1001",
    "ts": [{"i": "1001", "n": "海棠春睡", "w": "http://zone1.test/", "f": "1"}]}})";

constexpr std::string_view kHomeReply = R"({
    "cub": {"i": "7", "n": "沈棠", "l": "30", "e": "120/900", "v": "3", "c": "贵人", "g": "1000", "s": "50000",
            "a": "20", "b": "4321", "p": "60/60", "t": "0", "f": "0", "k": "-1", "r": "1700049600"},
    "cul": {"a": [1, 1, 1, 1, 1, 1, 1, 1], "b": [1, 1, 1, 1, 1], "c": [1, 1, 1, 40, 50, 60], "d": [1, 1, 1, 1],
            "e": [1, 1, 1, 1, 1, 1], "f": [1, 1], "g": [1, 1, 1, 1, 1], "h": [1, 1, 1, 1, 1],
            "h1": [1, 1, 1, 1, 1], "h2": [1, 1, 1, 1, 1], "pg": [100, 500]},
    "cph": {"t": "36000"},
    "ctb": {"s": "1,1,1,1,1,1", "n": "3", "ts": [{"i": "11", "c": "102001", "l": "12", "n": "兰贵人", "s": "2", "a": "3"},
                                                 {"i": "12", "c": "102007", "l": "9", "n": "御前侍卫", "s": "0", "a": "2"}]},
    "ctm": {"tp": "1", "gl": "0"},
    "cfg": {"st": "10"},
    "taskdes": {"ts": [{"b": "1", "n": "初入宫门", "c": "102004,教习嬷嬷", "m": "1001"}]}})";

// Bad JSON fails the test but does not stop it; the caller goes on with a null value.
Value parsed(std::string_view json) {
    const auto value = Value::parse(json);
    EXPECT_TRUE(value) << "not JSON: " << json;
    return value.value_or(Value());
}

Value merged(Value base, const Value& changes) {
    // Objects are merged member by member; as soon as one side is not an object, the change wins
    // whole. So {"cub": {"l": "9"}} alters the level and keeps the name, whereas a new "ts" list
    // replaces the old one entirely. A key can be overwritten but not removed.
    if (!base.isObject() || !changes.isObject()) return changes;
    for (const auto& [key, change] : changes.members()) {
        base.set(key, merged(base[key], change));
    }
    return base;
}

bool isPoll(const std::string& url) {
    return url.find("/an.php?") != url.npos;
}

/// What follows the pair that starts with `lastFixedKey`.
std::string tailAfter(const std::string& url, const char* lastFixedKey) {
    // The + 1 steps over the '&' that opens `lastFixedKey` itself, so the search finds the one
    // after its value: "&usk=k&a=1" gives "&a=1".
    const std::size_t next = url.find('&', url.find(lastFixedKey) + 1);
    return next == url.npos ? "" : url.substr(next);
}

std::string summaryOf(const std::string& url) {
    if (url.find("/member.php?") != url.npos) return "server" + tailAfter(url, "&t=");
    if (url.find("/login.php?") != url.npos) return "login";
    if (url.find("/ac.php?") == url.npos) return url;
    // The + 4 skips "&ac=". The action ends where "&pid=" begins, and the fixed parameters up to
    // "&usk=" are dropped, so a request for "card" with "a=1" becomes "card&a=1".
    const std::size_t action = url.find("&ac=") + 4;
    return url.substr(action, url.find("&pid=") - action) + tailAfter(url, "&usk=");
}

}  // namespace

Client::Client() = default;

Client::~Client() {
    // Closes the client's connections, for which the server would wait.
    restartStage();
    // `real` belongs to the base class, which is destroyed after this class's `server`. Left to
    // the base, its connections would still be open when the server shuts down.
    network.real.reset();
}

void Client::launch(std::string_view settings) {
    restartStage();
    LaunchSettings launchSettings = LaunchSettings::parse(settings);
    if (server) launchSettings.build.accountServer = server->baseUrl();
    const PelioBase& launcher = PelioBase::launch(launchSettings, native);
    if (waitUntil([&] { return launcher.root(); })) root = *launcher.root();
}

void Client::becomePlatform(const std::string& gamePlat) {
    rt().gamePlat = gamePlat;
    rt().platform = StorePlatform::create(rt());
}

void Client::signIn(std::string_view home, std::string_view settings) {
    launch(settings);
    if (shows("login.btnlogin")) {
        type(0, "shentang");
        type(1, "haitang88");
        tap("login.btnlogin");
    }
    // A store platform logs in by itself.
    waitUntil([this] { return rt().loader != nullptr; });
    answerAccountRequest();
    enterZone(home);
}

void Client::answerAccountRequest(std::string_view changes) {
    reply(merged(parsed(kAccountReply), parsed(changes)).json());
}

void Client::enterZone(std::string_view home) {
    startGame();
    reply(R"({"sguid": "7", "sgusk": "zone-key"})");
    // Forgets the requests made so far, the one for home included. Whatever the client sends once
    // home has been answered is still reported by the next `sent`.
    sent();
    reply(merged(parsed(kHomeReply), parsed(home)).json());
}

void Client::startGame() {
    waitUntil([this] { return static_cast<bool>(rt().server_Join_Ctrl); });
    tap("login.btngamestart");
}

HttpResponse Client::replyOf(std::string_view json) {
    return {.body = "v=" + Url::encode(json)};
}

void Client::reply(std::string_view json) {
    parsed(json);
    const auto answers = [&](const char* script) { return network.answer(script, replyOf(json)); };
    // The || stops at the first script with a waiting request, so one call answers on one script
    // only. Polls are left out and need `replyToPoll`.
    EXPECT_TRUE(answers("/ac.php?") || answers("/login.php?") || answers("/member.php?"))
        << "no request waits for " << json;
    settle();
}

void Client::replyToPoll(std::string_view json) {
    parsed(json);
    EXPECT_TRUE(network.answer("/an.php?", replyOf(json))) << "no poll waits for " << json;
    settle();
}

std::string Client::sent() {
    std::string summaries;
    // The position also moves past polls, which are dropped from the summary, so no request is
    // looked at twice.
    for (; urlsReported < network.urls.size(); ++urlsReported) {
        const std::string& url = network.urls[urlsReported];
        if (!isPoll(url)) summaries += (summaries.empty() ? "" : " ") + summaryOf(url);
    }
    return summaries;
}

std::string Client::toast() const {
    if (!rt().loadTip) return "";
    // Relies on how the toast is built: the banner is its first child and the text is the banner's
    // last. The reference casts throw if that structure changes.
    const auto& banner = dynamic_cast<const Container&>(*rt().loadTip->children().front());
    return dynamic_cast<const TextField&>(*banner.children().back()).text();
}

void Client::outwaitToast() {
    waitUntil([this] { return !rt().loadTip; });
}

void Client::useStandin(Wire wire) {
    if (world) return;
    // The world takes its time in seconds from the test's manual clock, so waiting in a test also
    // moves the server's time.
    world = std::make_unique<standin::World>(
        standin::Options{.now = [this] { return clock.now() / 1000; }, .packageFolder = packageFolder()});
    if (wire == Wire::Loopback) {
        // Port 0 lets the system choose a free port; `launch` then asks the server for the
        // resulting address.
        server = std::make_unique<standin::Server>(*world, 0);
        network.real = std::make_unique<CurlHttpClient>();
        return;
    }
    network.server = [this](const std::string& url) {
        const standin::Response response = world->answer(url);
        return HttpResponse{response.body,
                            response.status == 200 ? "" : "status " + std::to_string(response.status)};
    };
}

void Client::signInAsDemo(Wire wire) {
    useStandin(wire);
    launch();
    type(0, "demo");
    type(1, "demo123");
    tap("login.btnlogin");
    startGame();
    // The toast has to be gone and the request list emptied, so that a test starts from a quiet
    // home screen and sees only its own requests.
    outwaitToast();
    sent();
}
