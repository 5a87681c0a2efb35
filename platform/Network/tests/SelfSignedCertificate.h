#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <filesystem>

// A certificate for 127.0.0.1 signed by its own key, made fresh for each test: trusted by nobody until a test names
// its PEM file as a CA file.
class SelfSignedCertificate {
public:
    SelfSignedCertificate();
    ~SelfSignedCertificate();
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

    X509* certificate() const { return certificate_; }
    EVP_PKEY* key() const { return key_; }
    // Writes the certificate as PEM to `file`.
    void writePEM(const std::filesystem::path& file) const;

private:
    EVP_PKEY* key_ = nullptr;
    X509* certificate_ = nullptr;
};
