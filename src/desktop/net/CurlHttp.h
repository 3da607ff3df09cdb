#pragma once

#include <chrono>
#include <list>

#include "platform/services/Http.h"

/// HTTP through libcurl's multi interface. An address off the loopback must be HTTPS, with a certificate that the
/// system trusts for that host; any other fails as a network error without being tried. Redirects are not followed.
class CurlHttp : public Http {
public:
    struct Settings {
        /// How long after its sending `Poll` may block for a transfer. The window gives none; the driver gives some,
        /// so that replies arrive in the same frame in every run.
        std::chrono::milliseconds patience{0};
        /// A PEM file of the authorities to trust in place of the system's.
        std::string authorities;
    };

    /// Throws `HostError` when libcurl doesn't start.
    explicit CurlHttp(Settings settings);
    ~CurlHttp() override;

    std::shared_ptr<const HttpTransfer> Send(const HttpRequest& request) override;
    /// Moves the transfers on, brings their progress up to date, and hands over those that have ended.
    void Poll();

private:
    class Job;
    struct Cleanup {
        void operator()(void* multi) const;
    };

    void Step();

    Settings settings;
    std::unique_ptr<void, Cleanup> multi;
    std::list<Job> jobs;
};
