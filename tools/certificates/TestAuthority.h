#pragma once

#include "standin/StandinOptions.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace standin {

// What a certificate issued by a TestAuthority says.
struct CertificateTerms {
    std::vector<std::string> hosts;  // its names: DNS names, or IPv4 addresses in dotted form
    // Its validity, in hours from now: the default covers the hour before and the day after.
    long validFromHours = -1;
    long validUntilHours = 24;
};

// A throw-away certificate authority, made fresh with its own key: trusted by nobody until its certificate is named
// as a CA file. Certificates and keys never leave the folder the caller gives.
class TestAuthority {
public:
    explicit TestAuthority(const std::string &commonName = "Orvelle throw-away test CA");
    ~TestAuthority();
    TestAuthority(const TestAuthority &) = delete;
    TestAuthority &operator=(const TestAuthority &) = delete;

    // Writes the authority's own certificate as PEM (what a client names as its CA file).
    void writeCertificate(const std::filesystem::path &file) const;
    // Issues a server certificate with a key of its own and writes both as PEM into `folder` as STEM.crt and
    // STEM.key.
    TlsFiles issue(const CertificateTerms &terms, const std::filesystem::path &folder, const std::string &stem) const;

private:
    struct Keys;
    std::unique_ptr<Keys> keys_;
};

// The names the stand-in answers on with its domain: the domain, its upload hosts s1 to s10, and 127.0.0.1.
std::vector<std::string> standinHostNames(const std::string &domain);

}  // namespace standin
