#include "platform/io/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "platform/io/Utf8.h"

namespace {

bool verboseIsOn = false;
Log::Sink redirection;

spdlog::logger makeLogger() {
    spdlog::logger logger("tangying", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.set_pattern("%H:%M:%S.%e %l: %v");
    logger.set_level(spdlog::level::debug);
    return logger;
}

bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

std::string printable(std::string_view line) {
    std::string shown;
    for (const char32_t character : Utf8::decode(Utf8::prefix(line, Log::kMaxLineBytes))) {
        shown += isControl(character) ? fmt::format("\\x{:02x}", static_cast<unsigned>(character))
                                      : Utf8::encode({&character, 1});
    }
    return line.size() > Log::kMaxLineBytes ? shown + "…" : shown;
}

void writeLine(Log::Level level, spdlog::level::level_enum severity, std::string_view line) {
    static spdlog::logger logger = makeLogger();
    if (redirection) {
        redirection(level, printable(line));
    } else {
        logger.log(severity, spdlog::string_view_t(printable(line)));
    }
}

}  // namespace

void Log::setVerbose(bool verbose) {
    verboseIsOn = verbose;
}

bool Log::isVerbose() {
    return verboseIsOn;
}

void Log::redirect(Sink sink) {
    redirection = std::move(sink);
}

void Log::debug(std::string_view line) {
    if (verboseIsOn) writeLine(Level::Debug, spdlog::level::debug, line);
}

void Log::warning(std::string_view line) {
    writeLine(Level::Warning, spdlog::level::warn, line);
}

void Log::error(std::string_view line) {
    writeLine(Level::Error, spdlog::level::err, line);
}
