#pragma once

#include <cstdint>

/// Keeps a part of SDL running. The last one to go shuts SDL down.
class SdlService {
public:
    explicit SdlService(std::uint32_t initFlag);
    SdlService(const SdlService&) = delete;
    SdlService& operator=(const SdlService&) = delete;
    ~SdlService();

    bool isRunning() const { return running; }

private:
    std::uint32_t initFlag;
    bool running;
};
